#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metadata offline with appstreamcli, the same way on
# Debian 12 (AppStream 0.16) and Debian 13 (AppStream 1.0).
# Usage: tools/validate-appstream.sh validate METAINFO.xml
#        tools/validate-appstream.sh validate-tree ROOT   (an unpacked package)
#
# stockcalc has no website, so its metadata names no homepage. AppStream 1.0
# rates a missing homepage (url-homepage-missing) a warning, and a warning
# fails validation: that one finding is lowered to a note here; every other
# finding keeps the severity appstreamcli gives it. AppStream 0.16 has no such
# check and refuses to override a finding it does not know, so it runs
# without the override.
set -euo pipefail
if [ $# -ne 2 ] || { [ "$1" != validate ] && [ "$1" != validate-tree ]; }; then
  echo "usage: $0 validate METAINFO.xml | validate-tree ROOT" >&2
  exit 2
fi
override=()
case "$(appstreamcli --version)" in
  *"version: 0."*) ;;
  *) override=(--override=url-homepage-missing=info) ;;
esac
exec appstreamcli "$1" --no-net "${override[@]}" "$2"
