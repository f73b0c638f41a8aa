#!/usr/bin/env bash
# Installs into a temporary prefix and checks the desktop integration files.
set -euo pipefail
cmake=$1 build=$2 id=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

for f in bin/quillstack bin/quillstack-data bin/quillstack-launcher; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f missing or not executable"
done
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
for f in "$desktop" "$metainfo" "$icon"; do
  [ -s "$f" ] || fail "${f#"$prefix"/} missing"
done
grep -q '<svg' "$icon" || fail "icon is not an SVG"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo lacks project_license GPL-3.0-or-later"
copyright=$prefix/share/doc/quillstack/copyright
[ -s "$copyright" ] || fail "share/doc/quillstack/copyright missing"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
# validate-tree also checks that the metainfo's launchable names an installed desktop entry.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the install tree"

# The entry must start the installed launcher and show the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "${exec_line%% *}" = quillstack-launcher ] || fail "Exec runs '$exec_line'"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon does not name $id"
