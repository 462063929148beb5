#!/bin/sh
# Installs the Debian packages that building, playing and testing need, the
# ones that are missing only. Usage: install-dependencies.sh [play|test|windows|bench]...
set -eu

# qt6-wayland: Qt's Wayland platform plugin, with which the game runs
# natively on a Wayland desktop that has no Xwayland; libwayland-dev: the
# game asks such a desktop whether it frames windows itself;
# qt6-base-private-dev: the header of Qt's platform interface, which hands
# out Qt's Wayland connection, on which a box is told modal to GNOME's Mutter;
# libx11-dev: the name of the display Qt opened, on which the program opens
# a connection of its own; qt6-svg-dev: the scalable icon, written by
# tools/make_pictures and read by its test.
# qt6-tools-dev and qt6-l10n-tools: Qt Linguist's lupdate and lrelease, which
# build the game's translations; python3 checks them and merges them into
# the desktop entry; qt6-translations-l10n: Qt's own texts (a message box's
# buttons) in the player's language.
build_and_play="
    build-essential cmake pkg-config python3
    qt6-base-dev qt6-base-private-dev libsndfile1-dev libxcb1-dev libx11-dev libpulse-dev libfontconfig-dev libwayland-dev
    qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6gui6 qt6-wayland libpulse0 fonts-liberation2"
# A real X server, the window managers of the desktops tried (openbox, xfwm4,
# i3, KDE Plasma's kwin_x11) and compositing managers beside openbox (picom,
# with its sample configuration, and xcompmgr), session bus, input,
# screenshots and a sound server for the tests that drive the program as a
# player does; the packaging checks: the Debian package built with
# debhelper from the sources git lists, Debian's own checker, the two
# AppStream validators, a reader of its copyright format, a desktop's
# launcher, the manual pages' reader and autopkgtest;
# memcheck; the Wayland compositors tried (weston, with Xwayland and without,
# sway, with and without, and GNOME's Mutter), their screenshots (grim), keys
# (wtype), xhost to let the tests into sway's Xwayland; the accessibility
# bus, its Python reader, and the screen reader Orca with speech-dispatcher,
# whose generic module the tests make write what Orca says to a file;
# libfuse3 for the tests' share that stops answering; libxcb-damage0-dev for
# the window test's watch of what is drawn (XDAMAGE); stress-ng, the load
# beside the suite in tools/stress.sh; fonts-noto-cjk for the game in
# Japanese and Chinese.
testing="
    xvfb openbox xfwm4 i3-wm kwin-x11 picom xcompmgr dbus-daemon xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils sox libsox-fmt-all
    dpkg-dev debhelper git desktop-file-utils appstream appstream-util file
    lintian python3-debian libglib2.0-bin man-db autopkgtest
    valgrind
    weston xwayland sway mutter grim wtype x11-xserver-utils
    at-spi2-core python3-pyatspi orca speech-dispatcher
    fuse3 libfuse3-dev libxcb-damage0-dev
    stress-ng fonts-noto-cjk"
# The Windows program: the cross compiler, Debian's Qt source unpacked and
# built with Ninja, the icon drawn from the PNGs, the installer, and Wine to
# run it here, with the fonts a Windows system has, and the C library's
# locale sources, from which the Wine tests make a German Windows; icoutils'
# wrestool, with which the Wine tests read the program's manifest out of its
# resources.
windows="
    mingw-w64 g++-mingw-w64-x86-64-posix dpkg-dev ninja-build imagemagick
    nsis wine wine64 fonts-wine locales icoutils"

# The benchmark: the peer game, the display and the sound server it runs on,
# the X client libraries of its waiter and of its input (XDAMAGE to see
# what is drawn, XTEST to give input), the tests' desktop it plays on by
# real input (openbox, the session bus, xdotool, and the accessibility bus
# with Orca), xtrace to list the X requests and events of a start (what
# draws the first frame, docs/performance.md), and a desktop's font set: Debian's Noto families with CJK,
# over 2,000 fonts, as KDE Plasma and GNOME bring them in.
benchmark="
    sgt-puzzles xvfb x11-utils libx11-dev libxdamage-dev libxtst-dev pulseaudio pulseaudio-utils
    openbox dbus-daemon xdotool libglib2.0-bin at-spi2-core orca speech-dispatcher xtrace
    fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra
    fonts-noto-mono fonts-noto-cjk"

wanted=$build_and_play
for set in "$@"; do
    case $set in
        play) ;;
        test) wanted="$wanted $testing" ;;
        windows) wanted="$wanted $windows" ;;
        bench) wanted="$wanted $benchmark" ;;
        *) echo "Unknown package set: $set" >&2; exit 2 ;;
    esac
done

missing=""
for package in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
echo "Installing:$missing"
$as_root apt-get update -o DPkg::Lock::Timeout=600
# Another install may hold the package lock: wait for it rather than fail.
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 $missing
