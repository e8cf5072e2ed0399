#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package is the same bytes however and wherever it is
# built. Given a package already built (from ./build, say: a folder, build
# options and tests of its own), builds the current commit once more from a
# fresh clone in another folder and compares the two; given none, builds it
# twice, from two fresh clones in two different folders.
# Usage: tools/reproducible.sh [PACKAGE.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debs=()
folders=("$work/one" "$work/second-build-folder")
if [ -n "${1:-}" ]; then
  debs=("$(realpath "$1")")
  folders=("$work/second-build-folder")
fi
for folder in "${folders[@]}"; do
  git clone -q . "$folder"
  (cd "$folder" && cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null &&
    cmake --build build --parallel >/dev/null)
  debs+=("$("$folder/tools/package.sh" "$folder/build" | tail -1)")
done
sha256sum "${debs[@]}" | sed "s|$work/||"
if ! cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "the two packages differ (a package built from a tree with changes not committed differs too)" >&2
  exit 1
fi
echo "reproducible: two builds in two folders give the same package"
