#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that fees_fuzz catches wrong fee arithmetic, limits_fuzz wrong limit
# prices and trade_fuzz wrong 做T and 补仓 answers: plants one fault at a
# time in a throwaway copy of the last commit (this work tree is never
# touched), rebuilds the target there and
# runs it for at most 60 seconds, from its seed corpus or, with --empty, from
# nothing but the dictionary. One line per fault: caught or not, after how
# long and how many inputs, and the law that failed. Ends with status 1 when
# a fault went uncaught.
#
# Usage: fuzz/plant-faults.sh [--empty] [TARGET...]   TARGET: fees, limits, trade (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."
empty=
if [ "${1:-}" = --empty ]; then empty=1; shift; fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fees limits trade)
for target in "${targets[@]}"; do
  case "$target" in
    fees | limits | trade) ;;
    *) echo "usage: fuzz/plant-faults.sh [--empty] [fees|limits|trade]..." >&2; exit 2 ;;
  esac
done

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git archive HEAD | tar -x -C "$copy"
cd "$copy"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSTOCKCALC_GUI=OFF -DBUILD_TESTING=OFF -DSTOCKCALC_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link" >/dev/null

uncaught=0
# plant TARGET NAME FILE FROM TO: FROM (found exactly once) becomes TO for one run.
plant() {
  local target=$1 name=$2 file=$3 from=$4 to=$5
  local seeds=fuzz/corpus/$target max_len=4096
  [ -z "$empty" ] || seeds=
  case "$target" in limits | trade) max_len=1024 ;; esac
  cp "$file" "$file.orig"
  python3 - "$file" "$from" "$to" <<'EOF'
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
if text.count(old) != 1:
    sys.exit(f"{path}: the planting spot is not there exactly once: {old}")
open(path, "w", encoding="utf-8").write(text.replace(old, new))
EOF
  cmake --build build --target "${target}_fuzz" >/dev/null
  rm -rf corpus && mkdir corpus
  local log=$name.log started status=0
  started=$(date +%s%N)
  # shellcheck disable=SC2086  # no seed directory with --empty
  build/fuzz/"${target}_fuzz" -max_total_time=60 -dict=fuzz/fields.dict -max_len="$max_len" \
    -artifact_prefix=corpus/crash- corpus $seeds >"$log" 2>&1 || status=$?
  local ms=$((($(date +%s%N) - started) / 1000000))
  if [ "$status" -eq 0 ]; then
    echo "$name: NOT caught in 60 s"
    uncaught=$((uncaught + 1))
  else
    local inputs
    # libFuzzer numbers its inputs (#N) once the seeds have run; none yet
    # means a seed itself broke a law.
    inputs=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)
    local when="on a seed"
    [ -z "$inputs" ] || when="at input $inputs"
    echo "$name: caught after $((ms / 1000)).$((ms % 1000 / 100)) s $when: $(grep -m 1 "^$target:" "$log" || tail -n 1 "$log")"
  fi
  mv "$file.orig" "$file"
  # The restored file is older than the planted build's objects: touched, it
  # is rebuilt with the next fault, which may be planted in another file.
  touch "$file"
}

fees_faults() {
  local costs=src/calc/fees/trade_costs.cpp
  plant fees fee-rounded-down "$costs" \
    'return DivideRounded(amount * rate, rates.denominator);' 'return amount * rate / rates.denominator;'
  plant fees stamp-duty-half-rounded-down "$costs" \
    'sale.stamp_duty = Fee(sale.amount, rates.stamp_duty, rates);' \
    'sale.stamp_duty = (2 * sale.amount * rates.stamp_duty + rates.denominator - 1) / (2 * rates.denominator);'
  plant fees sale-minimum-commission-ignored "$costs" \
    'sale.commission = Commission(sale.amount, rates);' 'sale.commission = Fee(sale.amount, rates.commission, rates);'
  plant fees total-cost-without-transfer-fee "$costs" \
    'buy.total_cost = buy.amount + buy.fees;' 'buy.total_cost = buy.amount + buy.commission;'
  plant fees break-even-a-cent-high "$costs" '  return price;
}' '  return price + 1;
}'
  plant fees break-even-skips-exact-equality "$costs" \
    'while (Sell(price, shares, rates).net_income < total_cost) ++price;' \
    'while (Sell(price, shares, rates).net_income <= total_cost) ++price;'
  plant fees percent-truncated "$costs" \
    'return DivideRounded(part * 10000, whole);' 'return part * 10000 / whole;'
}

limits_faults() {
  local prices=src/calc/limits/limit_prices.cpp boards=src/calc/limits/boards.cpp
  plant limits beijing-rounded-half-up "$prices" \
    'limits.up = Floor(up_exact, 100);
    down = Ceil(down_exact, 100);' 'limits.up = DivideRounded(up_exact, 100);
    down = DivideRounded(down_exact, 100);'
  plant limits no-one-tick-rule "$prices" \
    'limits.up = std::max(limits.up, basis + 1);
  down = std::min(down, basis - 1);' ''
  plant limits up-limit-half-rounded-down "$prices" \
    'limits.up = DivideRounded(up_exact, 100);' 'limits.up = (up_exact + 49) / 100;'
  plant limits ladder-up-from-the-basis "$prices" \
    'DayLimits next{.up = LimitsOf(day.up, board).up};' 'DayLimits next{.up = LimitsOf(basis, board).up};'
  plant limits reference-truncated "$prices" \
    'DivideRounded(numerator * PowerOfTen(board.tick_decimals), denominator)' \
    'numerator * PowerOfTen(board.tick_decimals) / denominator'
  plant limits reference-shares-without-rights "$prices" \
    'InUnits(plan.bonus) + InUnits(plan.transfer) + InUnits(plan.rights)) * unit;' \
    'InUnits(plan.bonus) + InUnits(plan.transfer)) * unit;'
  plant limits fund-code-drops-the-20-percent-board "$boards" \
    'if (found->key == "fund" && chosen.key == "fund20") return &chosen;' ''
}

trade_faults() {
  local t0=src/calc/fees/t0_form.cpp search=src/calc/position/average_down.cpp
  local add=src/calc/position/average_down_form.cpp
  plant trade no-loss-price-a-cent-high "$t0" \
    'if (const auto break_even = BreakEvenPrice(*traded, buy.total_cost, rates)) {' \
    'if (auto break_even = BreakEvenPrice(*traded, buy.total_cost, rates); break_even && ++*break_even) {'
  plant trade t0-profit-without-purchase-fees "$t0" \
    'const Int128 profit = sale.net_income - buy.total_cost;' 'const Int128 profit = sale.net_income - buy.amount;'
  plant trade add-one-lot-too-many "$search" \
    'return {kFound, shares};' 'return {kFound, BuyQuantityAtLeast(board, shares + 1)};'
  plant trade add-first-jump-without-rounding-slack "$search" \
    'const Int128 needed_times_denominator = (excess - 10) * rates.denominator;' \
    'const Int128 needed_times_denominator = excess * rates.denominator;'
  plant trade add-money-without-fees "$add" \
    'Label12.SetText("需资金：" + CentsText(buy.total_cost) + "元");' \
    'Label12.SetText("需资金：" + CentsText(buy.amount) + "元");'
  plant trade add-search-budget-too-small src/calc/position/average_down.h \
    "inline constexpr int kMostQuantitiesTried = 3'000'000;" 'inline constexpr int kMostQuantitiesTried = 2;'
}

for target in "${targets[@]}"; do "${target}_faults"; done
[ "$uncaught" -eq 0 ]
