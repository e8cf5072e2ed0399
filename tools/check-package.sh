#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package without installing it: its dependencies resolve,
# its AppStream metadata validates, lintian finds no error and no warning, and
# the program unpacked from it starts and shows its window.
# Usage: tools/check-package.sh [DEB]   (default build/stockcalc_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:-$(ls build/stockcalc_*.deb)}")

apt-get install --simulate -qq "$deb" >/dev/null
echo "dependencies resolve: $(dpkg-deb -f "$deb" Depends)"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

# The AppStream metadata as the package installs it, beside its desktop entry.
# Lintian on Debian 13 validates it too, but counts AppStream 1.0's warning
# about a missing homepage (stockcalc has no website) as a failure, tagged
# appstream-metadata-validation-failed; the line below validates it with that
# one warning lowered to a note, so lintian's tag is left out of its run
# (Debian 12's lintian has no such tag, and refuses to leave out one it lacks).
tools/validate-appstream.sh validate-tree "$unpacked"

lintian_options=(--fail-on error,warning)
[ "$(id -u)" -eq 0 ] && lintian_options+=(--allow-root)
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
  lintian_options+=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian "${lintian_options[@]}" "$deb"
echo "lintian: no error, no warning"

tools/check-installed.sh "$unpacked/usr/bin/stockcalc"
