#!/bin/bash
# Installs the Debian package on this system with apt, as a player would;
# starts the game from its menu entry and from a shell, on a real X server
# with a sound server; reads its manual page with man; removes it with apt
# and looks for anything left behind.
# Needs root, or sudo without a password (installing.sh).
# Usage: test_install.sh DEB
set -u
deb=$1
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=check.sh
source "$here/check.sh"

[ -f "$deb" ] || { echo "FAILED: no package $deb"; exit 1; }
# shellcheck source-path=SCRIPTDIR source=installing.sh
source "$here/installing.sh"

# Which of the package's paths the system had before, so that removing the
# package is seen to take away exactly the others.
package_paths=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$')
paths_there_before=""
for path in $package_paths; do
    [ -e "$path" ] || [ -L "$path" ] && paths_there_before="$paths_there_before $path"
done

installed_here=yes
check "apt installs the package" apt_get install --no-install-recommends "$deb"
check "dpkg has it installed" test "$(package_status)" = installed

# A desktop's session has the command path that login gives every user;
# root's own path leaves out the games.
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
[ -n "$user_path" ] || { echo "FAILED: /etc/login.defs names no ENV_PATH"; exit 1; }
check "velmora on a user's command path is /usr/games/velmora" \
    test "$(PATH=$user_path command -v velmora)" = /usr/games/velmora

session=$source_dir/tests/realdisplay/session.sh
check "the menu entry starts the game, which plays its cue" \
    env PATH="$user_path" "$session" "$here/play_installed.sh" \
    gio launch /usr/share/applications/io.velmora.Velmora.desktop
check "the menu entry of the old name starts the game, which plays its cue" \
    env PATH="$user_path" "$session" "$here/play_installed.sh" \
    gio launch /usr/share/applications/velmora.desktop
check "the command in a shell starts the game, which plays its cue" \
    env PATH="$user_path" "$session" "$here/play_installed.sh" sh -c velmora

# Debian's minimal systems may leave manual pages out altogether
# (path-exclude in dpkg's configuration); the package's own page is read
# by the package test.
manual_page=/usr/share/man/man6/velmora.6.gz
excluded_by=$(grep -Hs '^[[:space:]]*path-exclude[[:space:]=]*/usr/share/man' \
    /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* | head -n 1)
if [ ! -e "$manual_page" ] && [ -n "$excluded_by" ]; then
    echo "skipped: man 6 velmora; this system installs no manual pages ($excluded_by)"
else
    check "man finds the installed page" test "$(man -w 6 velmora)" = "$manual_page"
    man_shows_page() {
        MANWIDTH=80 man 6 velmora 2>/dev/null \
            | grep -q '^ *velmora - peg solitaire on the 33-hole cross board$'
    }
    check "man 6 velmora shows the page" man_shows_page
fi

check "apt removes the package" apt_get remove velmora
installed_here=""
package_is_gone() {
    local status
    status=$(package_status)
    [ "$status" != installed ] && [ "$status" != config-files ] \
        && [ -z "$(find /var/lib/dpkg/info -name 'velmora.*' -o -name 'velmora:*')" ]
}
check "dpkg keeps nothing of it, not even configuration" package_is_gone
left_behind=""
for path in $package_paths; do
    case " $paths_there_before " in
        *" $path "*) ;;
        *) { [ -e "$path" ] || [ -L "$path" ]; } && left_behind="$left_behind $path" ;;
    esac
done
check "no file or folder of the package is left behind:${left_behind:- none}" test -z "$left_behind"
lost=""
for path in $paths_there_before; do
    [ -e "$path" ] || lost="$lost $path"
done
check "the folders the system had before are still there:${lost:- all}" test -z "$lost"

echo "$failures failed"
[ "$failures" -eq 0 ]
