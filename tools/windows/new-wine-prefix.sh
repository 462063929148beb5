#!/bin/sh
# Makes a Wine prefix of its own in DIR for running the Windows program here,
# with Wine's own fonts in its Fonts folder: Debian's Wine does not find
# them where fonts-wine puts them, and without Tahoma, which "MS Shell Dlg 2"
# stands for, the program would not get the dialog font it has on Windows.
# Usage: new-wine-prefix.sh DIR
set -eu
WINEPREFIX=$(mkdir -p "$1" && cd "$1" && pwd)
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs: the program needs neither.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
wineserver -w
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
