#!/usr/bin/env bash
# Runs the installed launcher against the real program: data directory,
# database, backups and their rotation.
set -euo pipefail
cmake=$1 build=$2

tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/quillstack

export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
data=$XDG_DATA_HOME/quillstack
db=$data/qskmain.db
# A link elsewhere, as from ~/bin, must still find the program beside the launcher.
mkdir "$tmp/bin" "$tmp/cwd"
ln -s "$prefix/bin/quillstack-launcher" "$tmp/bin/quillstack-launcher"
cd "$tmp/cwd"

# Read-only, or sqlite3 would create an empty file first and the program
# would take it for an existing catalogue.
table_ready() { [ -s "$db" ] && sqlite3 -readonly "$db" 'SELECT 1 FROM qskb' >/dev/null 2>&1; }

# Starts the launcher, waits until it has handed over to the program (and,
# if asked, until the program has created its tables), then ends the program.
start() {
  local launcher=$1 want_tables=${2:-}
  "$launcher" & pid=$!
  local i
  for ((i = 0; i < 200; i++)); do
    kill -0 "$pid" 2>/dev/null || fail "launcher ended early"
    if [ "$(readlink "/proc/$pid/exe" || true)" = "$program" ] &&
       { [ -z "$want_tables" ] || table_ready; }; then
      kill "$pid"
      wait "$pid" || true
      pid=
      return
    fi
    sleep 0.05
  done
  fail "program did not come up"
}
backups() { ls "$data/backups"; }
add_book() { sqlite3 "$db" "INSERT INTO qskmain (tytul) VALUES ('Book $1')"; cp "$db" "$tmp/state$1.db"; }

start "$prefix/bin/quillstack-launcher" tables
[ -f "$db" ] || fail "no catalogue in the data directory"
[ ! -e qskmain.db ] || fail "catalogue created in the caller's directory"
[ -z "$(backups)" ] || fail "backup made although there was no catalogue"

add_book 1
start "$tmp/bin/quillstack-launcher"
[ "$(backups | wc -l)" -eq 1 ] || fail "second start left: $(backups)"
cmp "$data/backups/$(backups)" "$tmp/state1.db" || fail "backup differs from the catalogue"

# A copy the user put there is none of the launcher's business.
echo mine >"$data/backups/qskmain-mine.db"

# Five more starts, each after a change, mostly within one second: of the
# six states backed up the oldest must go, the newest five stay.
for n in 2 3 4 5 6; do
  add_book "$n"
  start "$tmp/bin/quillstack-launcher"
done
rm "$data/backups/qskmain-mine.db" || fail "the user's own copy was deleted"
[ "$(backups | wc -l)" -eq 5 ] || fail "after seven starts: $(backups)"
for n in 2 3 4 5 6; do
  found=
  for b in "$data"/backups/*; do cmp -s "$b" "$tmp/state$n.db" && found=1; done
  [ -n "$found" ] || fail "backup of state $n missing: $(backups)"
done

# A busy second: after six starts within it, the plain name is free again and
# -2 to -6 are kept. The seventh copy takes the next number, not the freed
# name, which sorts oldest and would go at once. A stand-in for date fixes the
# second.
add_book 7
mkdir "$tmp/clock"
printf '#!/bin/sh\necho 20300101-000000\n' >"$tmp/clock/date"
chmod +x "$tmp/clock/date"
for n in -2 -3 -4 -5 -6; do echo old >"$data/backups/qskmain-20300101-000000$n.db"; done
PATH="$tmp/clock:$PATH" start "$tmp/bin/quillstack-launcher"
[ "$(backups | tr '\n' ' ')" = "qskmain-20300101-000000-3.db qskmain-20300101-000000-4.db qskmain-20300101-000000-5.db qskmain-20300101-000000-6.db qskmain-20300101-000000-7.db " ] \
  || fail "after a busy second: $(backups)"
cmp -s "$data/backups/qskmain-20300101-000000-7.db" "$tmp/state7.db" || fail "the new copy is not the catalogue"
