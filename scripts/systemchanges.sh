# Sourced by the set-up scripts (not run): every change they make to the
# system (packages, dpkg's architectures, apt's sources) is printed first and
# made only with consent: SKIN_SETUP_YES=1 (which each script's --yes sets)
# says yes; otherwise a terminal on stdin is asked, y/N; without one nothing
# is changed and the script fails, saying what it needs.
#
# Everything is printed on stderr: some callers read a result from stdout.

# Removes a leading --yes from the caller's arguments: skin_take_yes "$@" and
# then set -- "${skin_args[@]}". --yes sets SKIN_SETUP_YES=1 for the scripts
# this one runs as well.
skin_take_yes() {
    skin_args=("$@")
    if [ $# -gt 0 ] && [ "$1" = --yes ]; then
        export SKIN_SETUP_YES=1
        skin_args=("${@:2}")
    fi
}

# skin_confirm WHO CHANGE...: prints the changes and returns 0 when they may be
# made.
skin_confirm() {
    local who=$1 answer
    shift
    echo "$who: this changes the system:" >&2
    printf '  - %s\n' "$@" >&2
    if [ "${SKIN_SETUP_YES:-}" = 1 ]; then
        echo "$who: going ahead (SKIN_SETUP_YES=1)" >&2
        return 0
    fi
    if [ -t 0 ]; then
        read -r -p "$who: go ahead? [y/N] " answer || answer=
        case $answer in
            y | Y | yes | Yes | YES) return 0 ;;
        esac
        echo "$who: nothing changed" >&2
        return 1
    fi
    echo "$who: nothing changed: no terminal to ask; make these changes yourself, or run again with --yes" \
        "(or SKIN_SETUP_YES=1) to have them made" >&2
    return 1
}

skin_sudo() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# skin_install_packages WHO PACKAGE...: installs the packages that are not
# installed (a name may carry an architecture, e.g. qtbase5-dev:i386), adding
# the i386 architecture to dpkg first when one needs it and it is missing.
skin_install_packages() {
    local who=$1 p add_i386=false
    shift
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    for p in "${missing[@]}"; do
        case $p in
            *:i386) dpkg --print-foreign-architectures | grep -qx i386 || add_i386=true ;;
        esac
    done

    local changes=()
    $add_i386 && changes+=("dpkg --add-architecture i386: dpkg and apt take 32-bit x86 packages beside the 64-bit ones")
    changes+=("apt-get update, then apt-get install --no-install-recommends: ${missing[*]}")
    skin_confirm "$who" "${changes[@]}" || return 1
    if $add_i386; then
        skin_sudo dpkg --add-architecture i386 || return 1
    fi
    skin_sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive skin_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# --- apt's source packages ---------------------------------------------------
# Each function takes apt's configuration directory (/etc/apt, or a copy):
# sources.list and sources.list.d/*.list in the one-line format,
# sources.list.d/*.sources in the deb822 format. apt reads no other names.

# The name of the file these scripts add; nothing else of apt's is edited.
skin_deb_src_name=oxel-skin-deb-src

# Prints the deb822 stanzas of FILE... that are enabled, one per paragraph,
# comments left out. Field names are case-insensitive.
skin_deb822_stanzas() {
    awk '
        function flush() {
            if (text != "" && tolower(enabled) != "no")
                printf "%s%s", (printed++ ? "\n" : ""), text
            text = ""; enabled = ""
        }
        FNR == 1 { flush() }
        /^#/ { next }
        /^[ \t]*$/ { flush(); next }
        {
            if ($0 !~ /^[ \t]/ && tolower($0) ~ /^enabled:/) {
                enabled = $0; sub(/^[^:]*:[ \t]*/, "", enabled); sub(/[ \t]+$/, "", enabled)
            }
            text = text $0 "\n"
        }
        END { flush() }
    ' "$@"
}

# Whether any source of the directory is a deb-src one that apt reads.
skin_deb_src_enabled() {
    local dir=$1 f
    local one_line=() deb822=()
    [ -f "$dir/sources.list" ] && one_line+=("$dir/sources.list")
    for f in "$dir"/sources.list.d/*.list; do [ -f "$f" ] && one_line+=("$f"); done
    for f in "$dir"/sources.list.d/*.sources; do [ -f "$f" ] && deb822+=("$f"); done
    if [ ${#one_line[@]} -gt 0 ] && grep -Eqs '^[[:space:]]*deb-src[[:space:]]' "${one_line[@]}"; then
        return 0
    fi
    [ ${#deb822[@]} -gt 0 ] || return 1
    skin_deb822_stanzas "${deb822[@]}" |
        awk 'tolower($0) ~ /^types:/ { sub(/^[^:]*:/, ""); if ($0 ~ /(^|[ \t])deb-src([ \t]|$)/) found = 1 }
             END { exit !found }'
}

# Prints the file to add so that Debian's own archives (the binary sources of
# sources.list.d/debian.sources, or else of sources.list, as a Debian
# installation lists them) are read for source packages too, and returns 0;
# returns 1 when there is nothing to mirror. The first line is the name of the
# file to write, in the format of the sources it mirrors.
skin_deb_src_file() {
    local dir=$1 stanzas
    if [ -f "$dir/sources.list.d/debian.sources" ]; then
        stanzas=$(skin_deb822_stanzas "$dir/sources.list.d/debian.sources" |
            awk -v RS= -v ORS='\n\n' '
                {
                    n = split($0, line, "\n"); out = ""; binary = 0
                    for (i = 1; i <= n; ++i) {
                        if (tolower(line[i]) ~ /^types:/) {
                            value = line[i]; sub(/^[^:]*:/, "", value)
                            binary = value ~ /(^|[ \t])deb([ \t]|$)/
                            line[i] = "Types: deb-src"
                        }
                        out = out line[i] "\n"
                    }
                    if (binary) printf "%s%s", (printed++ ? "\n" : ""), out
                }')
        if [ -n "$stanzas" ]; then
            echo "$skin_deb_src_name.sources"
            echo "# Added by the OxelGUIToolKit neutral skin's scripts/build-qt-win32.sh:"
            echo "# Debian's source packages, from the archives of debian.sources."
            echo
            printf '%s\n' "$stanzas"
            return 0
        fi
    fi
    if [ -f "$dir/sources.list" ] && grep -Eq '^[[:space:]]*deb[[:space:]]' "$dir/sources.list"; then
        echo "$skin_deb_src_name.list"
        echo "# Added by the OxelGUIToolKit neutral skin's scripts/build-qt-win32.sh:"
        echo "# Debian's source packages, from the archives of sources.list."
        sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$dir/sources.list"
        return 0
    fi
    return 1
}
