#!/bin/sh
# Runs a Windows program under Wine in the Wine prefix PREFIX, created on
# first use and shared by every later run: CTest's emulator for the Windows
# test programs, and the way to play the Windows program here. With no
# program, only makes the prefix ready.
# Usage: run-under-wine.sh PREFIX [PROGRAM [ARGS...]]
#
# Wine keeps variables named QT_* to its own Unix side and hands WINEQT_* to
# the program as QT_*, so each QT_* variable is passed on that way. Qt's
# messages go to the standard error, where CTest reads them, rather than to
# the Windows debugger channel.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 PREFIX [PROGRAM [ARGS...]]" >&2
    exit 2
fi
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
shift

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No offers to install Mono or Gecko, no menu entries on the host's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$name=$(printenv "$name")"
done
export WINEQT_FORCE_STDERR_LOGGING=1

# Creating a prefix takes seconds; tests started at the same time wait for
# the first to finish it. Its own wineserver then serves them all. A prefix
# counts as made only once its last step is done: Wine's own fonts copied
# into its Fonts folder, as Debian's Wine does not find them where
# fonts-wine puts them, and without Tahoma, which "MS Shell Dlg 2" stands
# for, the program would not get the dialog font it has on Windows.
(
    flock 9
    if [ ! -f "$prefix/.made" ]; then
        wineboot -i >/dev/null 2>&1
        wineserver -w
        cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
        touch "$prefix/.made"
    fi
) 9>"$prefix.lock"

[ $# -eq 0 ] || exec wine "$@"
