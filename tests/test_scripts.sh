#!/usr/bin/env bash
# The build scripts on a machine that lacks what they need: each says in one line what to run and
# fails, rather than ending silently or with a shell error; build-facts sources cleanly with
# nothing installed and names the Qt installs as the builds and CI's cache know them; the deb-src
# entries install-deps adds come from the machine's Debian deb entries, in either of apt's forms.
# Runs the scripts with a PATH of a few basic tools and stand-ins, a scratch cache and scratch
# apt source files: no root, no network, no Qt build.
#   test_scripts.sh SOURCE_DIR
set -euo pipefail
root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The machines, each a folder of commands that is its whole PATH. "bare" has only basic tools:
# no dpkg-query, dpkg-architecture, apt-get, compilers, emscripten, Wine or Chromium.
basic_tools=(bash sed dirname grep awk id cat head tail tr date mkdir rm ln mktemp stat nproc
             sha256sum)
make_machine() {
    local name=$1 tool
    mkdir -p "$work/$name/bin"
    for tool in "${basic_tools[@]}"; do
        ln -s "$(command -v "$tool")" "$work/$name/bin/$tool"
    done
}
# A stand-in that answers as the command would on a machine where it is installed.
stand_in() {
    local machine=$1 tool=$2 body=${3:-exit 0}
    printf '#!/bin/bash\n%s\n' "$body" >"$work/$machine/bin/$tool"
    chmod +x "$work/$machine/bin/$tool"
}
make_machine bare
# Debian's Qt 6.4.2 installed, dpkg-dev not; asked of another dpkg database (the page's root),
# Debian 13's Qt 6.8.2 where that database exists.
make_machine qt
stand_in qt dpkg-query 'for arg; do case $arg in --admindir=*) admin=${arg#--admindir=} ;; esac; done
                        if [ -n "${admin:-}" ]; then
                            [ -d "$admin" ] || exit 1
                            printf "installed 6.8.2+dfsg-9+deb13u2"; exit 0
                        fi
                        case "$*" in *Status-Status*) printf "installed 6.4.2+dfsg-10" ;;
                        *) printf "install ok installed" ;; esac'
# The browser's tools too, with no root made yet.
make_machine web
cp "$work/qt/bin/dpkg-query" "$work/web/bin/"
for tool in $(source "$root/scripts/build-facts" && caloriva_tools web); do
    stand_in web "$tool"
done
# And the page's root made, with its packages and Qt's source, and Qt for the browser built in
# the cache under the name the facts give it.
make_machine web-built
cp "$work/web/bin/"* "$work/web-built/bin/" 2>/dev/null || true
web_root=$work/web-built/cache/roots/debian-13-web
mkdir -p "$web_root/var/lib/dpkg" "$work/web-built/cache/src-web/qt6-base-6.8.2"
touch "$work/web-built/cache/src-web/qt6-base-6.8.2/CMakeLists.txt"
(source "$root/scripts/build-facts" && printf '%s\n' "${CALORIVA_WEB_PACKAGES[@]}") \
    >"$web_root/etc-packages"
mkdir -p "$web_root/etc" && mv "$web_root/etc-packages" "$web_root/etc/caloriva-packages"
web_qt=$(cd "$root" && env -i PATH="$work/web-built/bin" HOME="$work/web-built/home" \
    CALORIVA_CACHE="$work/web-built/cache" "$(command -v bash)" scripts/build-facts CALORIVA_QT_WEB)
mkdir -p "$web_qt/lib/cmake/Qt6"
touch "$web_qt/lib/cmake/Qt6/Qt6Config.cmake"

# Runs COMMAND on MACHINE with nothing of this machine's environment; prints what it printed
# (both streams, in order) and its status on the last line.
run_on() {
    local machine=$1 status=0
    shift
    mkdir -p "$work/$machine/home" "$work/$machine/cache"
    env -i PATH="$work/$machine/bin" HOME="$work/$machine/home" \
        CALORIVA_CACHE="$work/$machine/cache" "$(command -v bash)" -c "$*" 2>&1 || status=$?
    echo "status $status"
}

# machine | command, run from the source folder | status | the last line it prints
# (@CACHE@ stands for the machine's scratch cache, @HOME@ for the home the password database
# gives this user).
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
passwd_home=$(getent passwd "$(id -u)" | cut -d: -f6)
while IFS='|' read -r machine command status expected; do
    machine=$(trim "$machine") command=$(trim "$command") status=$(trim "$status")
    expected=$(trim "$expected")
    expected=${expected//@CACHE@/$work/$machine/cache}
    expected=${expected//@WEBQT@/$web_qt}
    expected=${expected//@HOME@/$passwd_home}
    output=$(cd "$root" && run_on "$machine" "$command")
    said=$(sed '$d' <<<"$output")
    [ "$(tail -n 1 <<<"$output")" = "status $status" ] ||
        fail "$machine: $command: $(tail -n 1 <<<"$output"), not $status: $said"
    [ "$(tail -n 1 <<<"$said")" = "$expected" ] ||
        fail "$machine: $command: says \"$(tail -n 1 <<<"$said")\", not \"$expected\""
    # A shell's own complaint means a path the script did not foresee.
    if grep -E 'line [0-9]+:|command not found|unbound variable|No such file' <<<"$said" >/dev/null; then
        fail "$machine: $command: a shell error: $said"
    fi
done <<'CASES'
bare      | bash scripts/build-facts CALORIVA_QT_WEB             | 1 | build-facts: the page's Debian 13 root is not made: run scripts/build-qt web
bare      | bash scripts/build-facts CALORIVA_QT_HOST_CMAKE_DIR  | 1 | build-facts: Debian's Qt is not installed: run scripts/install-deps
bare      | bash scripts/build-facts CALORIVA_NO_SUCH_FACT        | 2 | build-facts: no fact named 'CALORIVA_NO_SUCH_FACT' (usage: scripts/build-facts CALORIVA_NAME)
bare      | bash scripts/build-facts CALORIVA_EMSDK              | 0 | @CACHE@/emsdk
bare      | set -euo pipefail; source scripts/build-facts; echo "[$CALORIVA_QT_VERSION$CALORIVA_QT_WEB$CALORIVA_QT_WINDOWS$CALORIVA_QT_HOST_CMAKE_DIR]" | 0 | []
bare      | unset HOME CALORIVA_CACHE; set -euo pipefail; source scripts/build-facts; echo "$CALORIVA_QT_SOURCES" | 0 | @HOME@/.cache/caloriva/src
bare      | set -euo pipefail; source scripts/build-facts; caloriva_need_tools windos    | 2 | build-facts: no platform named 'windos'
qt        | bash scripts/build-facts CALORIVA_QT_VERSION         | 0 | 6.4.2
qt        | bash scripts/build-facts CALORIVA_QT_WINDOWS         | 0 | @CACHE@/qt-6.4.2-mingw64
qt        | bash scripts/build-facts CALORIVA_QT_WEB             | 1 | build-facts: the page's Debian 13 root is not made: run scripts/build-qt web
web-built | bash scripts/build-facts CALORIVA_QT_WEB_VERSION     | 0 | 6.8.2
qt        | bash scripts/build-facts CALORIVA_QT_HOST_CMAKE_DIR  | 1 | build-facts: dpkg-architecture is missing: run scripts/install-deps
bare      | bash scripts/qt-ready web                            | 1 | mmdebstrap is missing: run scripts/install-deps --web
bare      | bash scripts/qt-ready windows                        | 1 | x86_64-w64-mingw32-g++-posix is missing: run scripts/install-deps --windows
bare      | bash scripts/qt-ready arm64                          | 1 | aarch64-linux-gnu-g++ is missing: run scripts/install-deps --arm64
bare      | bash scripts/qt-ready                                | 2 | usage: scripts/qt-ready windows|web|arm64 (Qt for Windows, the browser or 64-bit ARM)
web       | bash scripts/qt-ready web                            | 1 | Qt for the browser is not built: run scripts/build-qt web (about 45 minutes)
web-built | bash scripts/qt-ready web                            | 0 | @WEBQT@
bare      | bash scripts/build-qt web                            | 1 | build-qt: mmdebstrap is missing: run scripts/install-deps --web
bare      | bash scripts/build-qt windows                        | 1 | install-deps: apt-get is missing: build on Debian 12, or install the packages above by hand
bare      | bash scripts/build-qt android                        | 2 | usage: scripts/build-qt windows|web (Qt for Windows or for the browser)
web-built | bash scripts/build-qt web                            | 0 | @WEBQT@
bare      | bash scripts/web-run true                            | 1 | web-run: mmdebstrap is missing: run scripts/install-deps --web
web       | bash scripts/web-run date +ran                      | 1 | web-run: the page's Debian 13 root is not made: run scripts/build-qt web
bare      | bash scripts/wine-run qt program.exe                 | 1 | wine-run: x86_64-w64-mingw32-g++-posix is missing: run scripts/install-deps --windows
bare      | bash scripts/check-spreadsheet                       | 2 | check-spreadsheet: Xvfb is missing: run scripts/install-deps --spreadsheet
bare      | bash scripts/accessibility-tree                      | 1 | accessibility-tree: Xvfb is missing: run scripts/install-deps --a11y
CASES

# The install of Qt for the browser is named after its version, options and changes to Qt's
# source: a change added to scripts/qt-patches gives it another name, so that the install built
# without the change is never taken for it.
tree=$work/tree
mkdir -p "$tree/packaging"
cp -r "$root/scripts" "$tree/"
cp "$root/packaging/changelog" "$tree/packaging/"
web_qt_named() {
    env -i PATH="$work/web-built/bin" HOME="$work/web-built/home" \
        CALORIVA_CACHE="$work/web-built/cache" "$(command -v bash)" "$tree/scripts/build-facts" \
        CALORIVA_QT_WEB
}
before=$(web_qt_named)
printf -- '--- a/x\n+++ b/x\n' >"$tree/scripts/qt-patches/web-zz-added.patch"
after=$(web_qt_named)
[[ $before == "$work/web-built/cache/qt-6.8.2-wasm-"* && $after == "$work/web-built/cache/qt-6.8.2-wasm-"* &&
   $before != "$after" ]] ||
    fail "Qt for the browser is named \"$before\", then with a new change \"$after\""

# deb_src_case NAME FILE: FILE's text, a line "=>", then the deb-src entries derived from it.
deb_src_case() {
    local name=$1 file="$work/apt/$2" text expected derived
    text=$(cat)
    mkdir -p "$work/apt"
    sed '/^=>$/,$d' <<<"$text" >"$file"
    expected=$(sed '1,/^=>$/d' <<<"$text")
    derived=$(bash "$root/scripts/debian-deb-src" bookworm "$file" 2>&1) ||
        fail "deb-src, $name: failed: $derived"
    [ "$derived" = "$expected" ] ||
        fail "deb-src, $name: gives
$derived
and not
$expected"
    rm -f "$file"
}

deb_src_case "one-line entries keep their options; other archives are left out" sources.list <<'EOF'
# The mirror the installer chose
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.test/debian bookworm main
deb http://mirror.test/debian bookworm-updates main contrib # and contrib
  deb http://security.test/debian-security bookworm-security main
deb-src http://mirror.test/debian bookworm main
deb [signed-by=/usr/share/keyrings/vendor.gpg] https://vendor.test/debian bookworm main
deb https://node.test/node_20.x nodistro main
# deb http://mirror.test/debian bookworm-backports main
=>
deb-src [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.test/debian bookworm main
deb-src http://mirror.test/debian bookworm-updates main contrib
deb-src http://security.test/debian-security bookworm-security main
EOF

deb_src_case "as debootstrap writes it, with no newline at the end" debootstrap.list \
    < <(printf 'deb http://mirror.test/debian bookworm main\n=>\ndeb-src http://mirror.test/debian bookworm main')

deb_src_case "deb822 stanzas keep their fields; disabled and other archives are left out" debian.sources <<'EOF'
Types: deb
# a snapshot of the archive
URIs: http://mirror.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: https://vendor.test/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/vendor.gpg

Types: deb
URIs: http://mirror.test/debian
Suites: bookworm-backports
Components: main
Enabled: no

Types: deb
URIs: http://security.test/debian-security
Suites: bookworm-security
Components: main
=>
Types: deb-src
URIs: http://mirror.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://security.test/debian-security
Suites: bookworm-security
Components: main
EOF

deb_src_case "no Debian entry gives nothing" node.sources <<'EOF'
Types: deb
URIs: https://node.test/node_20.x
Suites: nodistro
Components: main
=>
EOF

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "scripts ok"
