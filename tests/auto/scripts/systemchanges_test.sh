#!/usr/bin/env bash
# The set-up scripts' changes to the system, tested without making any:
# - the deb-src detection and the file of our own, on copies of apt's
#   sources in every format (apt itself reads the result, from the copy);
# - consent: nothing is done without a yes, and without a terminal the
#   script fails saying what it needs (setup-debian.sh and build-qt-win32.sh
#   with dpkg and apt replaced by stand-ins that only record their calls);
# - run-windows-tests.sh takes only an empty folder or one of its own.
#   systemchanges_test.sh <source tree>
set -uo pipefail
top=$1
. "$top/scripts/systemchanges.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- deb-src detection and the file we add ------------------------------------

deb822_binary='Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
one_line_binary='# the installer'"'"'s list
deb http://deb.debian.org/debian bookworm main
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main'

# Writes FILE CONTENT pairs into a fresh copy of apt's directory.
make_apt_dir() {
    local dir=$1
    shift
    rm -rf "$dir"
    mkdir -p "$dir/sources.list.d"
    while [ $# -gt 1 ]; do
        printf '%s\n' "$2" >"$dir/$1"
        shift 2
    done
}

# The archive, suite and component of each index apt would fetch with the
# directory's sources, of the kind KIND (binary or source): no lists, no lock
# of the machine's (state and cache in the work folder).
apt_indexes() {
    mkdir -p "$work/state"
    apt-get -o Dir::Etc="$1" -o Dir::State="$work/state" -o Dir::Cache="$work/state" --print-uris update 2>&1 |
        sed -n "s|^'\(.*\)/$2[-a-z0-9]*/[A-Z][a-z]*\.[a-z0-9]*' .*|\1|p" | sort -u
}

# row NAME ENABLED ADDS FILE CONTENT...: with these files, is deb-src enabled
# (yes/no), and which file of ours is added when it is not (or "nothing").
row() {
    local name=$1 enabled=$2 adds=$3
    shift 3
    local dir=$work/apt
    make_apt_dir "$dir" "$@"
    local before
    before=$(cd "$dir" && find . -type f -exec sha256sum {} + | sort)

    if skin_deb_src_enabled "$dir"; then got=yes; else got=no; fi
    [ "$got" = "$enabled" ] || fail "$name: deb-src enabled: $got, expected $enabled"
    [ "$enabled" = no ] || return

    local file
    if ! file=$(skin_deb_src_file "$dir"); then
        [ "$adds" = nothing ] || fail "$name: no file to add, expected $adds"
        return
    fi
    local added
    added=$(head -n 1 <<<"$file")
    [ "$added" = "$adds" ] || fail "$name: adds $added, expected $adds"
    [ "$(cd "$dir" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] || fail "$name: apt's files changed"

    # Added to the copy: apt reads all of it, deb-src included, and one source
    # index for each binary one.
    tail -n +2 <<<"$file" >"$dir/sources.list.d/$added"
    skin_deb_src_enabled "$dir" || fail "$name: deb-src not seen in the file added"
    local binary sources
    binary=$(apt_indexes "$dir" binary)
    sources=$(apt_indexes "$dir" source)
    [ -n "$sources" ] && [ "$sources" = "$binary" ] || fail "$name: source indexes [$sources] for binary ones [$binary], from: $(tail -n +2 <<<"$file")"
}

row "deb822, binary only" no oxel-skin-deb-src.sources \
    sources.list.d/debian.sources "$deb822_binary"
row "deb822, Types: deb deb-src" yes - \
    sources.list.d/debian.sources "${deb822_binary//Types: deb/Types: deb deb-src}"
row "deb822, field names in lower case" yes - \
    sources.list.d/debian.sources "${deb822_binary//Types: deb/types: deb-src}"
row "deb822, deb-src stanza not enabled" no oxel-skin-deb-src.sources \
    sources.list.d/debian.sources "$deb822_binary" \
    sources.list.d/old-src.sources "${deb822_binary//Types: deb/Types: deb-src
Enabled: no}"
row "deb822, deb-src in a file apt does not read" no oxel-skin-deb-src.sources \
    sources.list.d/debian.sources "$deb822_binary" \
    sources.list.d/debian-src.sources.disabled "${deb822_binary//Types: deb/Types: deb-src}"
row "deb822, already ours" yes - \
    sources.list.d/debian.sources "$deb822_binary" \
    sources.list.d/oxel-skin-deb-src.sources "${deb822_binary//Types: deb/Types: deb-src}"
row "one-line, binary only" no oxel-skin-deb-src.list \
    sources.list "$one_line_binary"
row "one-line, deb-src commented out" no oxel-skin-deb-src.list \
    sources.list "$one_line_binary
# deb-src http://deb.debian.org/debian bookworm main"
row "one-line, deb-src" yes - \
    sources.list "$one_line_binary
deb-src http://deb.debian.org/debian bookworm main"
row "one-line, already ours" yes - \
    sources.list "$one_line_binary" \
    sources.list.d/oxel-skin-deb-src.list "deb-src http://deb.debian.org/debian bookworm main"
row "no Debian sources at all" no nothing \
    sources.list.d/other.list "deb http://example.org/apt stable main"

# --- consent -------------------------------------------------------------------

if out=$(SKIN_SETUP_YES="" skin_confirm who "a change" 2>&1 </dev/null); then
    fail "no terminal, no --yes: the change was allowed"
fi
grep -q -- "--yes" <<<"$out" && grep -q "a change" <<<"$out" ||
    fail "no terminal, no --yes: the message says neither the change nor --yes: $out"
SKIN_SETUP_YES=1 skin_confirm who "a change" 2>/dev/null </dev/null || fail "SKIN_SETUP_YES=1: the change was refused"

# setup-debian.sh with dpkg and apt stood in for: each call is recorded.
stubs=$work/stubs
mkdir -p "$stubs"
calls=$work/calls
# Only the calls that change something are recorded.
printf '#!/bin/sh\n[ "$1" = --print-foreign-architectures ] && exit 0\necho "dpkg $*" >>"%s"\n' "$calls" >"$stubs/dpkg"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$calls" >"$stubs/apt-get"
# Nothing installed, or everything (INSTALLED=1); no foreign architecture.
printf '#!/bin/sh\n[ "$INSTALLED" = 1 ] && printf "install ok installed"\nexit 0\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$stubs/id"
chmod +x "$stubs"/*
setup() {
    : >"$calls"
    PATH="$stubs:$PATH" INSTALLED=${INSTALLED:-0} SKIN_SETUP_YES="" "$top/scripts/setup-debian.sh" "$@" </dev/null 2>&1
}

out=$(setup tests) && fail "setup-debian, nothing installed, no --yes: exit status 0"
[ ! -s "$calls" ] || fail "setup-debian without --yes changed the system: $(cat "$calls")"
grep -q "dpkg --add-architecture i386" <<<"$out" && grep -q "qtbase5-dev:i386" <<<"$out" ||
    fail "setup-debian without --yes does not say what it needs: $out"

out=$(setup --yes tests) || fail "setup-debian --yes failed: $out"
[ "$(head -n 1 "$calls")" = "dpkg --add-architecture i386" ] || fail "setup-debian --yes: first call: $(head -n 1 "$calls")"
grep -q "^apt-get install -y -qq --no-install-recommends .*qtbase5-dev:i386" "$calls" ||
    fail "setup-debian --yes installs nothing: $(cat "$calls")"
out=$(setup --yes gallery) || fail "setup-debian --yes gallery failed: $out"
! grep -q "add-architecture" "$calls" || fail "setup-debian gallery adds an architecture it needs not"

out=$(INSTALLED=1 setup tests) || fail "setup-debian, all installed: failed: $out"
[ -z "$out" ] && [ ! -s "$calls" ] || fail "setup-debian, all installed: says or does something: $out $(cat "$calls")"

# build-qt-win32.sh on a copy of apt's directory, with apt-cache (no source
# lists yet), apt-get (APT_UPDATE=fail: the update fails) and the cross
# compiler stood in for; the Qt source is never fetched.
printf '#!/bin/sh\nexit 0\n' >"$stubs/apt-cache"
printf '#!/bin/sh\necho "i686-w64-mingw32-g++-posix 12"\n' >"$stubs/i686-w64-mingw32-g++-posix"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n[ "$1 $APT_UPDATE" = "update fail" ] && exit 100\nexit 0\n' \
    "$calls" >"$stubs/apt-get"
chmod +x "$stubs"/*
build_qt() {
    : >"$calls"
    PATH="$stubs:$PATH" INSTALLED=1 SKIN_APT_DIR="$work/apt" XDG_CACHE_HOME="$work/cache" SKIN_SETUP_YES="" \
        APT_UPDATE=${APT_UPDATE:-} "$top/scripts/build-qt-win32.sh" "$@" </dev/null 2>&1
}
ours=$work/apt/sources.list.d/oxel-skin-deb-src.sources
make_apt_dir "$work/apt" sources.list.d/debian.sources "${deb822_binary//Types: deb/Types: deb deb-src}"
cp -a "$work/apt" "$work/apt-before"
out=$(build_qt) && fail "build-qt-win32 without --yes: exit status 0"
grep -q "apt-get update: fetch the lists of source packages (apt's sources have deb-src" <<<"$out" ||
    fail "build-qt-win32, deb-src enabled: does not say it updates: $out"
[ ! -s "$calls" ] && diff -r "$work/apt-before" "$work/apt" >/dev/null || fail "build-qt-win32 without --yes changed apt"
out=$(build_qt --yes)
[ "$(head -n 1 "$calls")" = "apt-get update -qq" ] || fail "build-qt-win32 --yes, deb-src enabled: $(cat "$calls")"
diff -r "$work/apt-before" "$work/apt" >/dev/null || fail "build-qt-win32, deb-src enabled: apt's files changed"

make_apt_dir "$work/apt" sources.list.d/debian.sources "$deb822_binary"
out=$(build_qt)
grep -q "add $ours" <<<"$out" && grep -q "Types: deb-src" <<<"$out" && [ ! -e "$ours" ] ||
    fail "build-qt-win32 without --yes: the file it would add: $out"
out=$(build_qt --yes)
grep -qx "Types: deb-src" "$ours" && grep -q "^apt-get update" "$calls" || fail "build-qt-win32 --yes: $out"
make_apt_dir "$work/apt" sources.list.d/debian.sources "$deb822_binary"
out=$(APT_UPDATE=fail build_qt --yes)
[ ! -e "$ours" ] && grep -q "removed $ours again" <<<"$out" ||
    fail "build-qt-win32: a failed update leaves the file it added: $out"

# --- the Windows tests' build folder ---------------------------------------------

foreign=$work/foreign
mkdir -p "$foreign"
echo "keep" >"$foreign/notes.txt"
out=$(PATH="$stubs:$PATH" "$top/scripts/run-windows-tests.sh" "$foreign" </dev/null 2>&1)
status=$?
[ "$status" -eq 2 ] && grep -q "not a build folder" <<<"$out" ||
    fail "run-windows-tests took a folder of other files (status $status): $out"
[ "$(ls -A "$foreign")" = notes.txt ] || fail "run-windows-tests wrote into a folder it refused: $(ls -A "$foreign")"
# A new folder is taken (the set-up, refused here, comes next) and marked,
# and then taken again.
for attempt in new again; do
    : >"$calls"
    out=$(PATH="$stubs:$PATH" INSTALLED=0 SKIN_SETUP_YES="" "$top/scripts/run-windows-tests.sh" "$work/win32" \
        </dev/null 2>&1)
    grep -q "setup-debian: nothing changed" <<<"$out" || fail "run-windows-tests, $attempt folder: $out"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
