#!/bin/bash
# Unpacks the Debian package into a scratch root and looks at it as Debian,
# a desktop and a player would: lintian's verdict, the hardening and the
# debugging symbols, the files and where they are, the copyright, changelog
# and manual page, the validators' verdict on the desktop files, the
# dependencies; then plays the unpacked game on a real X server with a sound
# server.
# Usage: test_package.sh PACKAGE_DIR VERSION, where build_package.sh left
# the packages of a build.
set -u
package_dir=$1
version=$2
architecture=$(dpkg --print-architecture)
deb=$package_dir/velmora_${version}_$architecture.deb
debug_deb=$package_dir/velmora-dbgsym_${version}_$architecture.deb
changes=$package_dir/velmora_${version}_$architecture.changes
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
# shellcheck source-path=SCRIPTDIR source=check.sh
source "$here/check.sh"

for file in "$deb" "$debug_deb" "$changes"; do
    [ -f "$file" ] || { echo "FAILED: no $file"; exit 1; }
done
dpkg -x "$deb" "$root"

# Every tag lintian has, the pedantic and experimental ones included, is
# printed for the record; errors and warnings fail, and so would any tag of
# a hardening flag missing.
lintian --pedantic -I -E --fail-on error,warning "$changes" >"$scratch/lintian" 2>&1
lintian_status=$?
echo "lintian --pedantic -I -E says:"
sed 's/^/    /' "$scratch/lintian"
check "lintian finds no error and no warning" test "$lintian_status" -eq 0
check "lintian finds no hardening flag missing" sh -c '! grep -q hardening "$1"' sh "$scratch/lintian"

# The debugging symbols of both programs, by their build ids, are in the
# -dbgsym package.
dpkg -x "$debug_deb" "$scratch/debug"
has_debug_symbols() {
    local id
    id=$(readelf -n "$root/$1" | sed -n 's/^ *Build ID: //p')
    [ -n "$id" ] && readelf -S "$scratch/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" | grep -q debug_info
}
for elf in usr/lib/games/velmora/velmora usr/lib/games/velmora/libvelmora-sound.so; do
    check "the -dbgsym package holds the debugging symbols of $elf" has_debug_symbols "$elf"
done

field_is() {
    [ "$(dpkg-deb -f "$deb" "$1")" = "$2" ]
}
check "package name" field_is Package velmora
check "package version" field_is Version "$version"
check "package section" field_is Section games

# Every package that some alternative of Depends names, versions left out.
dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' >"$scratch/depends"
for package in libqt6widgets6 libpulse0 libsndfile1 qt6-qpa-plugins fonts-liberation2; do
    check "depends on $package" grep -qx "$package" "$scratch/depends"
done
qt6_abi=$(dpkg-query -W -f='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
check "depends on the Qt it was built with, $qt6_abi" \
    sh -c 'dpkg-deb -f "$1" Depends | grep -qF "$2"' sh "$deb" "$qt6_abi"
for package in qt6-wayland qt6-translations-l10n; do
    check "recommends $package" sh -c 'dpkg-deb -f "$1" Recommends | grep -qw "$2"' sh "$deb" "$package"
done

program_dir=usr/lib/games/velmora
icon_sizes="16 22 24 32 48 64 128 256"
{
    echo usr/games/velmora
    echo "$program_dir/Drop.wav"
    echo "$program_dir/libvelmora-sound.so"
    echo "$program_dir/velmora"
    echo usr/share/applications/io.velmora.Velmora.desktop
    echo usr/share/applications/velmora.desktop
    for size in $icon_sizes; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"
    done
    echo usr/share/icons/hicolor/scalable/apps/velmora.svg
    echo usr/share/lintian/overrides/velmora
    echo usr/share/metainfo/io.velmora.Velmora.metainfo.xml
    echo usr/share/doc/velmora/copyright
    echo usr/share/doc/velmora/changelog.gz
    echo usr/share/man/man6/velmora.6.gz
} | sort >"$scratch/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/installed"
check "installed files" diff -u "$scratch/expected" "$scratch/installed"

# Nothing to do at install or removal time: no public library, no
# configuration, no users.
dpkg-deb --control "$deb" "$scratch/control"
check "no maintainer scripts, only the control file and the checksums" \
    test "$(cd "$scratch/control" && echo *)" = "control md5sums"

check "the program is executable" test -x "$root/$program_dir/velmora"
check "the drop cue is beside the program" cmp "$source_dir/resources/Drop.wav" "$root/$program_dir/Drop.wav"
command_is_relative_link() {
    local target
    target=$(readlink "$root/usr/games/velmora") || return 1
    [ "${target#/}" = "$target" ] \
        && [ "$(realpath -e "$root/usr/games/velmora")" = "$(realpath "$root/$program_dir/velmora")" ]
}
check "games/velmora is a relative link to the program" command_is_relative_link

doc_dir=$root/usr/share/doc/velmora
check "the copyright file is machine-readable and holds LICENSE" \
    /usr/bin/python3 "$here/copyright_matches_licence.py" "$doc_dir/copyright" "$source_dir/LICENSE"
changelog_version() {
    gzip -dc "$doc_dir/changelog.gz" >"$scratch/changelog" \
        && [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ]
}
check "the changelog's latest entry is $version" changelog_version

manual_page=$root/usr/share/man/man6/velmora.6.gz
# What whatis and apropos will list once mandb has read the page.
check "the manual page names the game" \
    test "$(lexgrog "$manual_page")" = "$manual_page: \"velmora - peg solitaire on the 33-hole cross board\""
manual_page_tells() {
    MANWIDTH=80 man -l "$manual_page" 2>/dev/null | grep -q -- "$1"
}
for topic in "HOW TO PLAY" "Ctrl+click" "Shift+click" "Alt+G" "arrow keys" "--help" "--version" "-display" \
    "Drop.wav" "/$program_dir" "SEE ALSO"; do
    check "the manual page tells $topic" manual_page_tells "$topic"
done

desktop_entry=$root/usr/share/applications/io.velmora.Velmora.desktop
old_desktop_entry=$root/usr/share/applications/velmora.desktop
metainfo=$root/usr/share/metainfo/io.velmora.Velmora.metainfo.xml
check "desktop-file-validate" desktop-file-validate "$desktop_entry" "$old_desktop_entry"
for entry in "$desktop_entry" "$old_desktop_entry"; do
    check "$(basename "$entry") starts the installed command" grep -qx 'Exec=velmora' "$entry"
    check "$(basename "$entry") shows the installed icon" grep -qx 'Icon=velmora' "$entry"
done
check "the menus list the game once" grep -qx 'NoDisplay=true' "$old_desktop_entry"
check "the menus list the game's own entry" sh -c '! grep -q "^NoDisplay" "$1"' sh "$desktop_entry"
check "the menu entry speaks German" grep -qx 'GenericName\[de\]=Steckhalma' "$desktop_entry"
check "the menu entry speaks Japanese" grep -qx 'GenericName\[ja\]=ペグソリティア' "$desktop_entry"
icon_has_size() {
    file -b "$root/usr/share/icons/hicolor/$1x$1/apps/velmora.png" | grep -q "^PNG image data, $1 x $1,"
}
for size in $icon_sizes; do
    check "icon of ${size}x${size} pixels" icon_has_size "$size"
done
check "the scalable icon is SVG" sh -c 'file -b "$1" | grep -q "^SVG Scalable Vector Graphics image"' \
    sh "$root/usr/share/icons/hicolor/scalable/apps/velmora.svg"
check "appstreamcli validate --pedantic" appstreamcli validate --pedantic --no-net "$metainfo"
check "appstream-util validate-relax" appstream-util validate-relax --nonet "$metainfo"
check "the metainfo names the licence" grep -q '<project_license>MIT</project_license>' "$metainfo"
check "the metainfo speaks German" \
    grep -qF '<summary xml:lang="de">Steckhalma auf dem Kreuzbrett mit 33 Löchern</summary>' "$metainfo"
check "the metainfo launches the desktop entry named after it" \
    grep -q '<launchable type="desktop-id">io.velmora.Velmora.desktop</launchable>' "$metainfo"
check "the metainfo says the game is played by keyboard" grep -q '<control>keyboard</control>' "$metainfo"
check "the metainfo names whom to tell of a wrong entry" grep -q '<update_contact>' "$metainfo"
check "the metainfo names release $version" grep -q "<release version=\"$version\"" "$metainfo"

check "the installed game plays its cue" \
    "$source_dir/tests/realdisplay/session.sh" "$here/play_installed.sh" "$root/usr/games/velmora"

echo "$failures failed"
[ "$failures" -eq 0 ]
