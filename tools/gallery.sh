#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts stockcalc on a private Xvfb display, walks to each of the nine
# windows through its switch buttons, types a worked example, computes, and
# saves a PNG of each window (and of the trading-costs and limit-price
# windows): the README's gallery. Settings start empty, so every window
# shows its defaults.
# Usage: tools/gallery.sh [--large] [OUT_DIR] [PROGRAM]
#   default: the worked examples into docs/screenshots, from build/stockcalc
#   --large: four-digit prices, millions of shares and billions of yuan,
#            into docs/screenshots/large
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
arguments=("$@")
set_name=examples
default_out=docs/screenshots
if [ "${1:-}" = "--large" ]; then
  set_name=large
  default_out=docs/screenshots/large
  shift
fi
out=${1:-$default_out}
program=${2:-build/stockcalc}
if [ -z "${STOCKCALC_ON_XVFB:-}" ]; then
  mkdir -p "$out"
  XDG_CONFIG_HOME=$(mktemp -d) STOCKCALC_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "${arguments[@]}"
fi

# The values typed into each window: a worked example, or large values.
declare -A v
if [ "$set_name" = examples ]; then
  v=([f1_close]=10 [f1_pct]=1.50
     [f2_close]=9.85 [f2_open]=10
     [f3_close]=12.34
     [f7_close]=10 [f7_count]=10
     [f6_price]=10.5元 [f6_shares]=1000股 [f6_add_price]=9.8 [f6_add_shares]=500
     [f8_close]=12.34
     [f5_price]=8.88 [f5_shares]=350
     [f9_a]=100 [f9_b]=3
     [f4_a]=12，3元 [f4_b]=1%
     [fees_buy]=1688.88 [fees_shares]=200 [fees_sell]=1700
     [lim_close]=10，15元 [lim_days]=5
     [t0_held]=1000 [t0_cost]=10.50 [t0_shares]=500 [t0_sell]=10.80 [t0_buy]=10.50
     [ad_held]=1000 [ad_cost]=12.00 [ad_price]=8.00 [ad_target]=10.00)
else
  v=([f1_close]=1523.5 [f1_pct]=3
     [f2_close]=9999.99 [f2_open]=909.09
     [f3_close]=9999.99
     [f7_close]=9999.99 [f7_count]=30
     [f6_price]=2599.99 [f6_shares]=10000000 [f6_add_price]=2599.99 [f6_add_shares]=10000000
     [f8_close]=1688.88
     [f5_price]=1688.88 [f5_shares]=1234500
     [f9_a]=2084958360 [f9_b]=7
     [f4_a]=123456789.5 [f4_b]=1000000
     [fees_buy]=9999.99 [fees_shares]=100000000 [fees_sell]=9999.99
     [lim_close]=99999.99 [lim_days]=30
     [t0_held]=1000000 [t0_cost]=1688.888 [t0_shares]=1000000 [t0_sell]=1700 [t0_buy]=1688.88
     [ad_held]=1000000 [ad_cost]=1688.88 [ad_price]=1500 [ad_target]=1600)
fi

"$program" 2>/dev/null &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
sleep 1.5

# Every window stands where the main window was centred on the 800 x 600
# screen: ((800 - 307) / 2, (600 - 231) / 2), shown at the nearest pixel.
left=247
top=185

# click X Y: a click at window coordinates (from the layout tables).
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.3; }
# type_into X Y TEXT: click into a box and type.
type_into() { click "$1" "$2"; xdotool type --delay 15 "$3"; }
# replace_in X Y TEXT: click into a box, select what it holds and type over it.
replace_in() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 15 "$3"; }
shot() { import -window root -crop "${2:-307}x${3:-231}+$left+$top" +repage "$out/$1.png"; echo "$out/$1.png"; }

# The main window: take-profit and stop-loss.
type_into 140 36 "${v[f1_close]}" && replace_in 140 76 "${v[f1_pct]}"
click 59 166 && shot form1
# 涨跌幅切换 → percent change.
click 251 166
type_into 140 36 "${v[f2_close]}" && type_into 140 76 "${v[f2_open]}"
click 59 166 && shot form2
click 251 166                                     # 切换回去
# 涨停价切换 → limit prices, then 连续涨跌停 → consecutive limits.
click 251 206
type_into 140 36 "${v[f3_close]}"
click 59 190 && shot form3
click 251 158
type_into 124 36 "${v[f7_close]}" && type_into 124 68 "${v[f7_count]}"
click 59 206 && shot form7 304
click 251 206                                     # 切换回去
# 补仓成本 → average cost, then 分批买入 → staged add-position prices.
click 155 166
type_into 124 20 "${v[f6_price]}" && type_into 124 52 "${v[f6_shares]}"
type_into 124 84 "${v[f6_add_price]}" && type_into 124 116 "${v[f6_add_shares]}"
click 59 206 && shot form6
click 251 150
type_into 116 19 "${v[f8_close]}"
click 59 204 && shot form8
click 251 204                                     # 切换回去
# 乘法 → amount, then 除法计算 → division, then 加法计算 → selling price.
click 30 206
type_into 140 36 "${v[f5_price]}" && type_into 140 76 "${v[f5_shares]}"
click 59 198 && shot form5
click 251 158
type_into 140 36 "${v[f9_a]}" && type_into 140 76 "${v[f9_b]}"
click 59 198 && shot form9
click 163 158
type_into 140 36 "${v[f4_a]}" && type_into 140 76 "${v[f4_b]}"
click 59 190 && shot form4

# Ctrl+F → the trading-costs window, level with the calculator and, with no
# room beside it on this screen, centred across: (800 - 424) / 2.
xdotool key ctrl+f
sleep 0.5
left=188
type_into 124 24 "${v[fees_buy]}" && type_into 124 56 "${v[fees_shares]}" && type_into 124 88 "${v[fees_sell]}"
click 59 336 && shot fees 424 362

# start_alone OPTION: the program anew with one window alone, centred on
# the screen.
start_alone() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  "$program" "$1" 2>/dev/null &
  app=$!
  sleep 1.5
}

# The limit-price window alone (--limits), centred on the screen:
# ((800 - 456) / 2, (600 - 580) / 2).
start_alone --limits
left=172
top=10
type_into 150 88 "${v[lim_close]}" && replace_in 150 250 "${v[lim_days]}"
click 291 250 && shot limits 456 580
if [ "$set_name" = examples ]; then
  # The ex-rights example: close 12.00, 10送3派2元配2股 at 5.00.
  click 387 250                                   # 清空
  type_into 150 88 12.00 && type_into 150 148 2 && type_into 366 148 3
  type_into 366 180 2 && type_into 150 212 5
  click 291 250 && shot limits-exrights 456 580
fi

# 做T计算 alone (--t0), centred: ((800 - 600) / 2, (600 - 396) / 2).
start_alone --t0
left=100
top=102
type_into 150 24 "${v[t0_held]}" && type_into 150 56 "${v[t0_cost]}" && type_into 150 88 "${v[t0_shares]}"
type_into 150 120 "${v[t0_sell]}" && type_into 150 152 "${v[t0_buy]}"
click 139 190 && shot t0 600 396

# 补仓到目标成本 alone (--average-down), centred: ((800 - 456) / 2, (600 - 368) / 2).
start_alone --average-down
left=172
top=116
type_into 150 24 "${v[ad_held]}" && type_into 150 56 "${v[ad_cost]}" && type_into 150 88 "${v[ad_price]}"
type_into 150 120 "${v[ad_target]}"
click 139 190 && shot average-down 456 368
if [ "$set_name" = examples ]; then
  # The same on 北交所, the fourth 品种: 100 shares, then any number.
  click 199 152 && xdotool key Down Down Down Return && sleep 0.3
  click 139 190 && shot average-down-bse 456 368
fi
