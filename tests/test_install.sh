#!/usr/bin/env bash
# Each package installed as a classroom machine installs it: in a fresh Debian root, apt installs
# the .deb with the dependencies Debian's archive gives for them, the installed program answers
# --version and --help, and removing the package leaves none of its files. The arm64 package goes
# into Debian 13 and 12 roots, run under qemu; the amd64 package into a Debian 13 root. In the
# Debian 13 arm64 root, the installed program also plays a whole lesson on an X server
# (play_lesson_x11.py). Needs root (chroot, mounts) and Debian's archive.
#
# The roots are made once by mmdebstrap into the cache (CALORIVA_CACHE/roots), each as a tarball
# that every run unpacks afresh; the packages apt downloads into them are kept there too.
#   test_install.sh AMD64_DEB ARM64_DEB
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
amd64_deb=$(realpath "$1")
arm64_deb=$(realpath "$2")
source "$here/../scripts/build-facts"
caloriva_need_tools roots test_install || exit 1
roots=$CALORIVA_CACHE/roots
mkdir -p "$roots"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

declare -A suites=([12]=bookworm [13]=trixie)

# The root's tarball, made when the cache has none; an interrupted making leaves only .partial.
root_tarball() {
    local release=$1 arch=$2 tarball="$roots/debian-$1-$2.tar"
    if [ ! -f "$tarball" ]; then
        echo "making the Debian $release $arch root, once (some minutes)" >&2
        mmdebstrap --quiet --variant=apt --architectures="$arch" --format=tar \
            "${suites[$release]}" "$tarball.partial" >&2
        mv "$tarball.partial" "$tarball"
    fi
    echo "$tarball"
}

root=""
unmount_root() {
    if [ -n "$root" ]; then
        umount -R "$root/proc" "$root/dev" "$root/var/cache/apt/archives" "$root/tmp/.X11-unix" \
            2>/dev/null || true
        # Whatever is still mounted there is this machine's own (/dev, the cache): never removed.
        if findmnt -rn -o TARGET | grep -q "^$root/"; then
            echo "test_install: $root is still mounted on: left in place" >&2
        else
            rm -rf --one-file-system "$root"
        fi
        root=""
    fi
}
trap unmount_root EXIT

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# install_in RELEASE ARCH DEB [lesson]
install_in() {
    local release=$1 arch=$2 deb=$3 lesson=${4:-} name="Debian $1 $2" files version
    local started=$SECONDS
    root=$(mktemp -d)
    tar -C "$root" -xf "$(root_tarball "$release" "$arch")"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"  # with /dev/pts, where apt writes its log
    mkdir -p "$roots/apt-$release-$arch" "$root/tmp/.X11-unix"
    mount --bind "$roots/apt-$release-$arch" "$root/var/cache/apt/archives"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    cp "$deb" "$root/tmp/"

    in_root apt-get update -qq
    if ! in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
        >"$root/install.log" 2>&1; then
        fail "$name: apt-get install failed: $(tail -5 "$root/install.log")"
        unmount_root
        return
    fi
    version=$(dpkg-deb -f "$deb" Version)
    [ "$(in_root caloriva --version)" = "caloriva $version" ] ||
        fail "$name: caloriva --version says \"$(in_root caloriva --version 2>&1)\""
    in_root caloriva --help | grep -q -- "--version" ||
        fail "$name: caloriva --help lists no --version"
    if [ -n "$lesson" ]; then
        # The lesson and its X driver (x11_driver.py) run here; only the program runs in the root,
        # on this machine's X server, whose sockets the root shares.
        python3 "$here/play_lesson_x11.py" "$here/web" chroot "$root" /usr/bin/caloriva ||
            fail "$name: the lesson on the X server"
    fi

    files=$(in_root dpkg-query -L caloriva)
    in_root apt-get purge -y -qq caloriva >/dev/null
    if in_root dpkg-query -W caloriva >/dev/null 2>&1; then fail "$name: caloriva still installed"; fi
    while read -r file; do
        # The folders the package shares with others stay; its own go with its files.
        if [ -e "$root$file" ] && { [ ! -d "$root$file" ] || [[ $file == *caloriva* ]]; }; then
            fail "$name: $file is left after the package's removal"
        fi
    done <<<"$files"
    echo "ok   $name: installed, answered and removed in $((SECONDS - started)) s"
    unmount_root
}

install_in 13 arm64 "$arm64_deb" lesson
install_in 12 arm64 "$arm64_deb"
install_in 13 amd64 "$amd64_deb"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "install ok"
