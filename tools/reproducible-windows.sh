#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that stockcalc.exe is the same bytes however and wherever it is
# built, the way tools/build-windows.sh builds it. Given a program already
# built (build-win/stockcalc.exe, say, built there with the tests), builds the
# current commit once more from a fresh clone in another folder, without the
# tests, and compares the two; given none, builds it twice, from two fresh
# clones in two different folders.
# Usage: tools/reproducible-windows.sh [stockcalc.exe]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
exes=()
folders=("$work/one" "$work/second-build-folder")
if [ -n "${1:-}" ]; then
  exes=("$(realpath "$1")")
  folders=("$work/second-build-folder")
fi
for folder in "${folders[@]}"; do
  git clone -q . "$folder"
  (cd "$folder" && tools/build-windows.sh -DBUILD_TESTING=OFF >/dev/null)
  exes+=("$folder/build-win/stockcalc.exe")
done
sha256sum "${exes[@]}" | sed "s|$work/||"
if ! cmp -s "${exes[0]}" "${exes[1]}"; then
  echo "the two programs differ (a program built from a tree with changes not committed differs too)" >&2
  exit 1
fi
echo "reproducible: two builds in two folders give the same stockcalc.exe"
