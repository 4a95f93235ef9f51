#!/usr/bin/env bash
# check-install.sh <build folder>: installs the build into a fresh prefix and checks that
# the program, its desktop entry and its icon land where a desktop looks for them, and
# that the entry is valid.
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

id=com.velmira.Oxbeam
entry="$prefix/share/applications/$id.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/oxbeam" ] || fail "no program at bin/oxbeam"
[ -f "$entry" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$icon" ] || fail "no icon at share/icons/hicolor/scalable/apps/$id.svg"
grep -qx 'Exec=oxbeam' "$entry" || fail "the entry does not start oxbeam"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the installed icon"
grep -q '^Categories=.*Game;' "$entry" || fail "the entry is not in the games category"
grep -q '<svg' "$icon" || fail "the icon is not an SVG drawing"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
echo "installed: bin/oxbeam, $id.desktop, $id.svg"
