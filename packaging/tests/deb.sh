#!/usr/bin/env bash
# Builds the Debian package and checks its dependencies and contents.
set -euo pipefail
cpack=$1 config=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cpack" --config "$config" -G DEB -B "$tmp" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$tmp"/quillstack_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $tmp"
deb=${debs[0]}

depends=", $(dpkg-deb -f "$deb" Depends),"
# libc6 and libstdc++6 can only come from dpkg-shlibdeps.
# libcsv3 comes from dpkg-shlibdeps too, for quillstack-data.
for p in libqt5core5a libqt5gui5 libqt5widgets5 libqt5sql5 libqt5sql5-sqlite libqt5printsupport5 libc6 libstdc++6 libcsv3; do
  [[ $depends =~ ,\ "$p"[\ ,] ]] || fail "Depends lacks $p:$depends"
done

listing=$(dpkg-deb -c "$deb")
for f in /usr/bin/quillstack /usr/bin/quillstack-data /usr/bin/quillstack-launcher; do
  grep -Eq "^-rwxr-xr-x .* \.$f\$" <<<"$listing" || fail "$f missing or not executable"
done
for f in applications/io.github.quillstack.Quillstack.desktop metainfo/io.github.quillstack.Quillstack.metainfo.xml \
         icons/hicolor/scalable/apps/io.github.quillstack.Quillstack.svg doc/quillstack/copyright; do
  grep -q " \./usr/share/$f\$" <<<"$listing" || fail "/usr/share/$f missing"
done

# The copyright file in Debian's machine-readable format: who holds the
# copyright, under which licence, and a licence paragraph for that name.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quillstack/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' <<<"$copyright" \
  || fail "copyright is not in the machine-readable format"
grep -Eq '^Copyright: .+' <<<"$copyright" || fail "copyright names no copyright holder"
[ "$(grep -c '^License: GPL-3+$' <<<"$copyright")" -eq 2 ] || fail "copyright does not license the files GPL-3+ and explain it"
grep -q '/usr/share/common-licenses/GPL-3' <<<"$copyright" || fail "copyright does not point to the licence text"
