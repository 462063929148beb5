# shellcheck shell=bash
# Sourced by the package tests that install the package on this system:
# they need root, or sudo without a password, and are skipped without
# either; they take turns; they leave a velmora that is installed already
# alone. apt_get runs apt-get as root; a run that installed the package
# sets installed_here, and the package is removed again when it ends.
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "skipped: installing a package needs root or sudo without a password"
    exit 77
fi

# Runs take turns by holding a lock on dpkg's folder, which every Debian
# system has and anyone may open; dpkg and apt lock files inside it, with
# locks of another kind that this one does not touch.
exec 9</var/lib/dpkg
flock -w 600 9 || { echo "FAILED: another run of a package test held the lock for ten minutes"; exit 1; }

package_status() {
    dpkg-query -W -f='${db:Status-Status}' velmora 2>/dev/null
}
if [ "$(package_status)" = installed ]; then
    echo "FAILED: velmora is installed on this system already; remove it to run this test"
    exit 1
fi

apt_get() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"
}
installed_here=""
remove_what_was_installed_here() {
    [ -n "$installed_here" ] && apt_get remove velmora >/dev/null
}
trap remove_what_was_installed_here EXIT
