#!/usr/bin/env bash
# Takes docs/screenshot.png: the built program on a small sample catalogue
# under Xvfb. Usage: bash packaging/screenshot.sh BUILD_DIR
# Needs xvfb, imagemagick, x11-utils and sqlite3.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
program=$(readlink -f "${1:?build directory}")/quillstack
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program creates its tables on the first start; the books go in afterwards.
QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1 || true
sqlite3 qskmain.db <<'SQL'
INSERT INTO qskmain (tytul, tytul_oryg, gatunek, ilosc, rok_wyd, wydawnictwo, jezyk_wydania, opis,
  WL_ImieNazw, WL_Adres, MZ_Nazwa, MZ_Adres, MZ_WWW, INFO_IloscStr, INFO_Format, INFO_Oprawa, INFO_Ocena, ISBN)
VALUES
 ('Solaris', 'Solaris', 'Science fiction', '1', '2002', 'Wydawnictwo Literackie', 'Polish',
  'Kelvin arrives at the station above the ocean planet.', 'Anna Nowak', 'ul. Długa 5, Kraków',
  'Antykwariat Pod Globusem', 'ul. Grodzka 12, Kraków', '', '336', '125 x 195 mm', 'Paperback', '29.90 zł',
  '83-08-03261-1'),
 ('The Hobbit', 'The Hobbit, or There and Back Again', 'Fantasy', '2', '1995', 'HarperCollins', 'English',
  'Bilbo Baggins leaves the Shire.', 'Anna Nowak', 'ul. Długa 5, Kraków', 'Empik', 'Rynek Główny 5, Kraków',
  '', '310', 'B-format', 'Hardback', '45.00 zł', '0-261-10328-3'),
 ('Lalka', 'Lalka', 'Novel', '1', '1990', 'Czytelnik', 'Polish', 'Warsaw in the 1870s.', 'Anna Nowak',
  'ul. Długa 5, Kraków', '', '', '', '712', 'A5', 'Hardback', '15.00 zł', '83-07-01911-2'),
 ('Ferdydurke', 'Ferdydurke', 'Novel', '1', '2004', 'Wydawnictwo Literackie', 'Polish', '', 'Anna Nowak',
  'ul. Długa 5, Kraków', '', '', '', '280', 'A5', 'Paperback', '32.00 zł', '83-08-03478-9'),
 ('Dune', 'Dune', 'Science fiction', '1', '2005', 'Ace Books', 'English', '', 'Anna Nowak',
  'ul. Długa 5, Kraków', '', '', '', '528', 'Mass market', 'Paperback', '39.00 zł', '0-441-01359-7');
INSERT INTO qska (id_m, imie_nazw, narod, spec, rozdz) VALUES
 (1, 'Stanisław Lem', 'Polish', 'Science fiction, philosophy', 'all');
INSERT INTO qskp (id_m, data_wyd, wyd, jezyk, numer_wyd, kraj_wyd) VALUES
 (1, '1961', 'Wydawnictwo MON', 'Polish', '1', 'Poland'),
 (1, '2002', 'Wydawnictwo Literackie', 'Polish', '4', 'Poland');
INSERT INTO qskb (id_m, osoba, data_wyp, data_odd, stan_wyp, stan_odd) VALUES
 (1, 'Piotr Kowalski', '2024-03-02', '2024-04-11', 'very good', 'very good');
SQL

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" & pid=$!
  for i in $(seq 50); do xwininfo -name Quillstack >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
  read -r x y w h < <(xwininfo -name Quillstack | awk "/Absolute upper-left X/{x=\$NF} /Absolute upper-left Y/{y=\$NF}
    /Width:/{w=\$NF} /Height:/{h=\$NF} END{print x, y, w, h}")
  import -window root "$2/root.png"
  kill $pid
  convert "$2/root.png" -crop "${w}x${h}+${x}+${y}" +repage -strip -colors 128 "$3"
' _ "$program" "$tmp" "$src/docs/screenshot.png"
ls -l "$src/docs/screenshot.png"
