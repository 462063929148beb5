#!/bin/bash
# Builds the Debian package from the build tree, unpacks it into a scratch
# root and looks at it as a desktop and a player would: the files and where
# they are, the validators' verdict, the dependencies; then plays the
# unpacked game on a real X server with a sound server.
# Usage: test_package.sh BUILD_DIR VERSION
set -u
build_dir=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(find "$scratch/out" -maxdepth 1 -name "velmora_${version}_*.deb")
[ -f "$deb" ] || { ls "$scratch/out"; echo "FAILED: no velmora_${version} package"; exit 1; }
dpkg -x "$deb" "$root"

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

program_dir=usr/lib/velmora
icon_sizes="16 22 24 32 48 64 128 256"
{
    echo usr/bin/velmora
    echo "$program_dir/Drop.wav"
    echo "$program_dir/libvelmora-sound.so"
    echo "$program_dir/velmora"
    echo usr/share/applications/velmora.desktop
    for size in $icon_sizes; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"
    done
    echo usr/share/metainfo/io.velmora.Velmora.metainfo.xml
} | sort >"$scratch/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/installed"
check "installed files" diff -u "$scratch/expected" "$scratch/installed"

check "the program is executable" test -x "$root/$program_dir/velmora"
check "the drop cue is beside the program" cmp "$source_dir/resources/Drop.wav" "$root/$program_dir/Drop.wav"
command_is_relative_link() {
    local target
    target=$(readlink "$root/usr/bin/velmora") || return 1
    [ "${target#/}" = "$target" ] \
        && [ "$(realpath -e "$root/usr/bin/velmora")" = "$(realpath "$root/$program_dir/velmora")" ]
}
check "bin/velmora is a relative link to the program" command_is_relative_link

desktop_entry=$root/usr/share/applications/velmora.desktop
metainfo=$root/usr/share/metainfo/io.velmora.Velmora.metainfo.xml
check "desktop-file-validate" desktop-file-validate "$desktop_entry"
check "the menu starts the installed command" grep -qx 'Exec=velmora' "$desktop_entry"
check "the menu shows the installed icon" grep -qx 'Icon=velmora' "$desktop_entry"
icon_has_size() {
    file -b "$root/usr/share/icons/hicolor/$1x$1/apps/velmora.png" | grep -q "^PNG image data, $1 x $1,"
}
for size in $icon_sizes; do
    check "icon of ${size}x${size} pixels" icon_has_size "$size"
done
check "appstreamcli validate" appstreamcli validate --no-net "$metainfo"
check "the metainfo launches the desktop entry" \
    grep -q '<launchable type="desktop-id">velmora.desktop</launchable>' "$metainfo"
check "the metainfo names release $version" grep -q "<release version=\"$version\"" "$metainfo"

check "the installed game plays its cue" \
    "$source_dir/tests/realdisplay/session.sh" "$here/play_installed.sh" "$root/usr/bin/velmora"

echo "$failures failed"
[ "$failures" -eq 0 ]
