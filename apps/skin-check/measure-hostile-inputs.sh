#!/usr/bin/env bash
# Runs skin-check --source on hostile copies of a skin source tree and prints
# the wall time, peak memory and exit status of each run (GNU time). Every run
# is cut off after a time limit, so a hang shows as "timeout" instead of
# stopping the script. Not part of CTest: the big sheets take a while to make.
#
#   apps/skin-check/measure-hostile-inputs.sh [skin-check] [resources-dir] [case...]
#
# Cases: sheet-fifo image-fifo url-fifo url-escape dir-link-out link-loop
# sheet-10mb sheet-100mb (default: all). SKIN_CHECK_LIMIT sets the cut-off
# in seconds (default 120); SKIN_CHECK_KEEP names a folder to keep each
# run's output in.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-$top/build/apps/skin-check/skin-check}
resources=${2:-$top/resources}
shift $(( $# < 2 ? $# : 2 ))
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(sheet-fifo image-fifo url-fifo url-escape dir-link-out link-loop sheet-10mb sheet-100mb)
limit=${SKIN_CHECK_LIMIT:-120}
allow=$top/apps/skin-check/neutral-skin.allow
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy of the tree; prints the folder of its sheets and the folder of
# one image family.
fresh_tree() {
    rm -rf "$work/tree" "$work/outside" "$work"/pipe*
    cp -r "$resources" "$work/tree"
}
sheet_dir() { dirname "$(find "$work/tree" -name '*.qss' | head -1)"; }
image_dir() { dirname "$(find "$work/tree" -path '*Button*' -name '*.png' | head -1)"; }
first_sheet() { find "$work/tree" -name '*.qss' | sort | head -1; }

# Appends a rule naming $1 to the first sheet (in the house form).
append_url_rule() {
    printf '\nQLabel {\n  image: url(%s);\n}' "$1" >> "$(first_sheet)"
}

# A sheet of about $1 MB: every sheet of the tree, over and over.
big_sheet() {
    local megabytes=$1 out
    out="$(sheet_dir)/Big.qss"
    local one="$work/one.qss"
    : > "$one"
    for sheet in "$(sheet_dir)"/*.qss; do
        [ "$sheet" = "$out" ] && continue
        sed -e '$a\' "$sheet" >> "$one"   # one line end after each
    done
    local size copies
    size=$(stat -c %s "$one")
    copies=$(( megabytes * 1024 * 1024 / size + 1 ))
    : > "$out"
    for _ in $(seq "$copies"); do cat "$one" >> "$out"; done
    truncate -s -1 "$out"   # no line end after the last brace
}

prepare() {
    fresh_tree
    case $1 in
    sheet-fifo)   mkfifo "$work/pipe"; ln -s "$work/pipe" "$(sheet_dir)/Pipe.qss" ;;
    image-fifo)   mkfifo "$work/pipe"; ln -s "$work/pipe" "$(image_dir)/Pipe.png" ;;
    url-fifo)     mkfifo "$work/pipe.png"; append_url_rule "$work/pipe.png" ;;
    url-escape)   cp "$(find "$work/tree" -name '*.png' | head -1)" "$work/outside.png"
                  append_url_rule ":/../outside.png" ;;
    dir-link-out) ln -s /usr/share "$work/tree/images/Share"   # a resource root of its own
                  mkdir -p "$work/outside"; cp "$(find "$work/tree" -name '*.png' | head -1)" "$work/outside/outside.png"
                  local family; family=$(image_dir)
                  ln -s "$work/outside" "$family/Out"
                  append_url_rule ":/${family#$work/tree/*/}/Out/outside.png" ;;
    link-loop)    ln -s . "$(image_dir)/Loop"; ln -s Loop2.qss "$(sheet_dir)/Loop1.qss"
                  ln -s Loop1.qss "$(sheet_dir)/Loop2.qss" ;;
    sheet-10mb)   big_sheet 10 ;;
    sheet-100mb)  big_sheet 100 ;;
    *) echo "unknown case: $1" >&2; return 1 ;;
    esac
}

printf '%-13s %10s %10s %8s  %s\n' case seconds "max RSS MB" status "summary line"
for name in "${cases[@]}"; do
    prepare "$name" || exit 2
    timing=$work/time.txt
    QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$timing" timeout -s KILL "$limit" \
        "$tool" --source "$work/tree" --allow "$allow" > "$work/out.txt" 2>&1
    status=$?
    { [ $status -eq 124 ] || [ $status -eq 137 ]; } && status=timeout
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s }' "$timing" 2>/dev/null)
    rss=$(awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$timing" 2>/dev/null)
    [ "$status" = timeout ] && seconds=">$limit"
    summary=$(grep -o 'Summary:.*' "$work/out.txt" | sed 's/.*competing pairs*; //; s/Summary: //' | tail -1)
    printf '%-13s %10s %10s %8s  %s\n' "$name" "${seconds:--}" "${rss:--}" "$status" "$summary"
    [ -n "${SKIN_CHECK_KEEP:-}" ] && cp "$work/out.txt" "$SKIN_CHECK_KEEP/$name.txt"
done
