#!/bin/bash
# Runs COMMAND inside a private desktop: a session bus, a display server with
# a window manager (an Xvfb screen with openbox unless VELMORA_TEST_DESKTOP
# names another of the start_desktop_NAME functions below, the Wayland
# compositors among them) and a PulseAudio
# server whose default sink is a null sink that the tests record through its
# monitor. Everything started here is stopped again
# when COMMAND ends, and the script exits with COMMAND's status.
# Usage: session.sh COMMAND [ARGS...]
# VELMORA_TEST_DPI (96), VELMORA_TEST_SCREEN (1024x768) and
# VELMORA_TEST_DEPTH (24) set the X server's dots per inch, screen size and
# bits per pixel. COMMAND finds the sound server's monitor in
# VELMORA_PULSE_MONITOR, and in VELMORA_START_SOUND_SERVER a command that
# starts the server again after a test has stopped it.
# shellcheck disable=SC2317  # the functions below run from traps and wait_until
set -u

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

dpi=${VELMORA_TEST_DPI:-96}
# A program that Qt scales up needs a larger screen.
screen_size=${VELMORA_TEST_SCREEN:-1024x768}
screen_depth=${VELMORA_TEST_DEPTH:-24}
# The session's files live in memory where the system offers a place for
# it, as a desktop's runtime files do: the tools write and delete a file for
# every screenshot, many times a second, and on a slow disk those writes
# hold up every program of the session.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    session_parent=/dev/shm
else
    session_parent=${TMPDIR:-/tmp}
fi
session_dir=$(mktemp -d "$session_parent/velmora-session.XXXXXX") || exit 1
chmod 700 "$session_dir"
# The programs of the session keep their temporary files in memory too,
# beside it, in a folder that others may pass through but not list: a test
# that plays as another user makes its own folders there.
temp_dir=$session_dir-tmp
mkdir -m 711 "$temp_dir" || { rmdir "$session_dir"; exit 1; }
export TMPDIR=$temp_dir
# sway's own folder, beside the session's (start_desktop_sway), where another
# user may own it.
sway_dir=$session_dir-sway
# The desktop the script was started from, if any, is not this one.
unset DISPLAY WAYLAND_DISPLAY
# Every process started here leads a process group (setsid), so that
# stopping it stops whatever it started too.
groups_started=()

stop_everything() {
    local group
    for group in "${groups_started[@]}"; do
        kill -TERM -- "-$group" 2>/dev/null
    done
    for group in "${groups_started[@]}"; do
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 -- "-$group" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$group" 2>/dev/null
    done
    groups_started=()
    rm -rf "$session_dir" "$sway_dir" "$temp_dir"
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "session.sh: $*" >&2
    exit 1
}

# wait_until PID COMMAND...: runs COMMAND until it succeeds, for at most
# thirty seconds (a server starts slowly on a busy machine), and gives up
# early when the process PID has died.
wait_until() {
    wait_within 30 "$@"
}

# wait_within SECONDS PID COMMAND...: the same, for at most SECONDS.
wait_within() {
    local tries=$(($1 * 10)) pid=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A watchdog stops the servers even when this script is killed outright
# (a CTest timeout), when no trap runs.
start_watchdog() {
    # shellcheck disable=SC2016  # the watchdog's own script, expanded by it
    setsid bash -c '
        owner=$1 session_dir=$2 sway_dir=$3 temp_dir=$4
        shift 4
        while kill -0 "$owner"; do sleep 1; done
        for group in "$@"; do kill -KILL -- "-$group"; done
        rm -rf "$session_dir" "$sway_dir" "$temp_dir"
    ' watchdog "$$" "$session_dir" "$sway_dir" "$temp_dir" "$@" </dev/null >/dev/null 2>&1 &
    groups_started+=("$!")
}

# start_process NAME COMMAND...: starts COMMAND in a process group of its own,
# its output in NAME.log, and leaves its process id in started_pid.
start_process() {
    local name=$1
    shift
    setsid "$@" </dev/null >"$session_dir/$name.log" 2>&1 &
    started_pid=$!
    groups_started+=("$started_pid")
}

# --- The desktop's language, when VELMORA_TEST_LANGUAGE names a locale
# ("de_DE"): LANG for everything the session starts, the screen reader
# among them, with the C library's locale made in the session's folder
# (LOCPATH), so that the machine needs none installed.
if [ -n "${VELMORA_TEST_LANGUAGE:-}" ]; then
    mkdir "$session_dir/locales"
    localedef -i "$VELMORA_TEST_LANGUAGE" -c -f UTF-8 "$session_dir/locales/$VELMORA_TEST_LANGUAGE.UTF-8" \
        || fail "no locale $VELMORA_TEST_LANGUAGE (VELMORA_TEST_LANGUAGE)"
    # Apart, so that the shell has LOCPATH when it reads LANG.
    export LOCPATH=$session_dir/locales
    export LANG=$VELMORA_TEST_LANGUAGE.UTF-8
    unset LANGUAGE LC_ALL LC_MESSAGES
fi

# --- Session bus, as every desktop has one, with no services to start.
# Without one, the first program to ask for it (Qt's accessibility bridge
# does, at the first label) makes libdbus fork to look for dbus-launch while
# the program's other threads are at work, which AddressSanitizer's allocator
# does not always survive in the child.
cat >"$session_dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$session_dir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
start_process dbus dbus-daemon --config-file="$session_dir/bus.conf" --nofork --nopidfile
wait_until "$started_pid" test -S "$session_dir/bus" \
    || fail "dbus-daemon did not start: $(cat "$session_dir/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/bus

# --- The desktop: a display server and a window manager, chosen by
# VELMORA_TEST_DESKTOP. Each start_desktop_NAME starts one desktop's servers
# (with start_process, so that they are stopped again) and exports the
# DISPLAY its programs use.
desktop=${VELMORA_TEST_DESKTOP:-openbox}

# An Xvfb screen. Xvfb picks a free display number itself and reports it.
# Without -noreset it resets whenever its last client leaves, and a client
# connecting just then is turned away.
start_x_server() {
    local display_file=$session_dir/display
    setsid Xvfb -displayfd 3 -screen 0 "${screen_size}x${screen_depth}" -dpi "$dpi" -nolisten tcp -noreset \
        3>"$display_file" </dev/null >"$session_dir/xvfb.log" 2>&1 &
    local xvfb_pid=$!
    groups_started+=("$xvfb_pid")
    wait_until "$xvfb_pid" test -s "$display_file" \
        || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
    DISPLAY=:$(head -n 1 "$display_file")
    export DISPLAY
    use_x_display "$xvfb_pid" Xvfb
}

# use_x_display PID NAME: waits until the X server on DISPLAY, which the
# process PID runs, answers, and gives it the session's dots per inch: Qt
# takes its logical dots per inch from Xft.dpi, not from the screen size.
use_x_display() {
    wait_until "$1" xdpyinfo || fail "$2 on $DISPLAY does not answer"
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
}

window_manager_is_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# start_window_manager NAME COMMAND...: starts an X window manager and waits
# until it has taken the screen. Its home is the session's folder, so that
# no configuration of the user's own is read.
start_window_manager() {
    local name=$1
    shift
    start_process "$name" env HOME="$session_dir" "$@"
    wait_until "$started_pid" window_manager_is_up \
        || fail "$name did not start: $(cat "$session_dir/$name.log")"
}

# openbox, with only the bindings the tests rely on.
start_desktop_openbox() {
    start_x_server
    cat >"$session_dir/openbox.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
END
    start_window_manager openbox openbox --config-file "$session_dir/openbox.xml"
}

# Xfce's window manager with its own defaults (Alt+F4 closes), compositing
# on, and off.
start_desktop_xfwm4() {
    start_x_server
    start_window_manager xfwm4 xfwm4 --compositor="${1:-on}"
}
start_desktop_xfwm4_without_compositor() {
    start_desktop_xfwm4 off
}

# i3, a tiling window manager, with a configuration of its own: the stock one
# starts a first-run wizard. It binds no keys at all, so no Alt+F4 either.
start_desktop_i3() {
    start_x_server
    cat >"$session_dir/i3.config" <<'END'
# i3 config file (v4)
font pango:Liberation Sans 10
focus_follows_mouse no
END
    start_window_manager i3 i3 -c "$session_dir/i3.config"
}

# KDE Plasma's window manager, compositing as it does by default (OpenGL,
# which Mesa draws in software on Xvfb), with its home's empty configuration.
start_desktop_kwin_x11() {
    start_x_server
    start_window_manager kwin_x11 kwin_x11 --replace
}

# compositor_is_up NAME: whether a compositing manager has taken the screen:
# it owns the screen's compositing selection through a window of its own,
# which picom and xcompmgr both name after themselves.
compositor_is_up() {
    xwininfo -root -children | grep -q "\"$1\""
}

# The colour of the X screen's upper left pixel, as hex digits.
root_corner() {
    import -window root -crop 1x1+0+0 -depth 8 ppm:- | convert - -format '%[hex:p{0,0}]' info:
}

# compositor_has_drawn: whether the compositing manager has painted the
# screen. Without a wallpaper picom and xcompmgr both fill it with mid grey,
# where Xvfb's own root shows a black and white weave; a screen taken before
# that is not the screen the player sees.
compositor_has_drawn() {
    [ "$(root_corner)" = 808080 ]
}

# start_compositor NAME COMMAND...: starts a compositing manager beside the
# window manager and waits until it has taken the screen and drawn it.
start_compositor() {
    local name=$1
    shift
    start_process "$name" env HOME="$session_dir" "$@"
    wait_until "$started_pid" compositor_is_up "$name" \
        || fail "$name did not start: $(cat "$session_dir/$name.log")"
    wait_until "$started_pid" compositor_has_drawn \
        || fail "$name did not draw the screen: $(cat "$session_dir/$name.log")"
}

# openbox with a compositing manager beside it, as a light desktop has one:
# picom as it comes (no shadows, no fading) and with Debian's sample
# configuration (shadows, fading, unfocused windows translucent); xcompmgr
# as it comes (no shadows) and with its shadows (-c).
start_desktop_picom() {
    start_desktop_openbox
    start_compositor picom picom --config /dev/null --backend xrender
}
start_desktop_picom_shadows() {
    local sample=/usr/share/doc/picom/examples/picom.sample.conf
    [ -r "$sample" ] || fail "no $sample (picom's sample configuration)"
    # Xvfb has no vertical blank to wait for, which picom then refuses.
    sed 's/^vsync = true;/vsync = false;/' "$sample" >"$session_dir/picom.conf"
    start_desktop_openbox
    start_compositor picom picom --config "$session_dir/picom.conf"
}
start_desktop_xcompmgr() {
    start_desktop_openbox
    start_compositor xcompmgr xcompmgr
}
start_desktop_xcompmgr_shadows() {
    start_desktop_openbox
    start_compositor xcompmgr xcompmgr -c
}

# --- Wayland desktops. Each exports WAYLAND_DISPLAY as a socket's path, and
# DISPLAY only where an Xwayland server runs beside the compositor. The
# background is one plain colour with nothing on it, so that what the game
# leaves unpainted shows the compositor's own colour in a screenshot.
background=204060

# background_is_drawn COMMAND...: whether the screenshot that COMMAND writes
# into the folder it runs in shows the background in its corner, the lower
# right one: weston in a window draws its pointer in the upper left.
background_is_drawn() {
    local shots=$session_dir/shots
    rm -rf "$shots" && mkdir "$shots" && (cd "$shots" && "$@") \
        && convert "$shots"/* -format '%[hex:p{w-1,h-1}]' info: | grep -qix "$background"
}

# weston on its headless backend, with no panel; --debug lets
# weston-screenshooter take shots. weston starts its Xwayland only when the
# first X client connects.
start_desktop_weston() {
    start_desktop_weston_on headless-backend.so "$@"
}

# start_desktop_weston_on BACKEND [ARGS...]: weston on that backend.
start_desktop_weston_on() {
    local backend=$1
    shift
    cat >"$session_dir/weston.ini" <<END
[core]
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
END
    start_process weston env XDG_RUNTIME_DIR="$session_dir" weston --config="$session_dir/weston.ini" \
        --backend="$backend" --use-pixman --width="${screen_size%x*}" --height="${screen_size#*x}" \
        --socket=wayland-velmora --debug "$@"
    local weston_pid=$started_pid
    wait_until "$weston_pid" test -S "$session_dir/wayland-velmora" \
        || fail "weston did not start: $(cat "$session_dir/weston.log")"
    export WAYLAND_DISPLAY=$session_dir/wayland-velmora
    # The desktop is up once its shell has drawn the background.
    wait_until "$weston_pid" background_is_drawn weston-screenshooter \
        || fail "weston's shell did not draw its background: $(cat "$session_dir/weston.log")"
}

# weston in a window of an Xvfb screen of its own size, with no window
# manager: weston takes the pointer and keys that reach its window, so the
# tests drive it through the X server, whose display they find in
# VELMORA_INPUT_DISPLAY. DISPLAY stays unset: the program runs on weston.
start_desktop_weston_windowed() {
    start_x_server
    export VELMORA_INPUT_DISPLAY=$DISPLAY
    start_desktop_weston_on x11-backend.so
    unset DISPLAY
}

# GNOME's compositor, Mutter, natively on Wayland without Xwayland, nested in
# a window of an Xvfb screen of its own size with no window manager, as
# weston in a window: the tests drive it, and take its screen, through that X
# server (VELMORA_INPUT_DISPLAY). Its settings are GNOME's defaults, kept in
# memory. It is up once it has drawn its background over Xvfb's black and
# white root.
start_desktop_mutter_windowed() {
    start_x_server
    export VELMORA_INPUT_DISPLAY=$DISPLAY
    start_process mutter env XDG_RUNTIME_DIR="$session_dir" GSETTINGS_BACKEND=memory \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="$screen_size" mutter --nested --wayland --no-x11 --wayland-display=wayland-velmora
    local mutter_pid=$started_pid
    wait_until "$mutter_pid" test -S "$session_dir/wayland-velmora" \
        || fail "mutter did not start: $(cat "$session_dir/mutter.log")"
    export WAYLAND_DISPLAY=$session_dir/wayland-velmora
    mutter_has_drawn() {
        local corner
        corner=$(root_corner)
        [ "$corner" != 000000 ] && [ "$corner" != FFFFFF ]
    }
    wait_until "$mutter_pid" mutter_has_drawn || fail "mutter did not draw the screen: $(cat "$session_dir/mutter.log")"
    unset DISPLAY
}
start_desktop_weston_xwayland() {
    start_desktop_weston --xwayland
    local display
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$session_dir/weston.log")
    [ -n "$display" ] || fail "weston runs no Xwayland: $(cat "$session_dir/weston.log")"
    export DISPLAY=$display
    use_x_display "$started_pid" Xwayland
}

# sway on its headless backend, without Xwayland. sway refuses to run as
# root: then it runs as nobody, in a folder of its own that is its home and
# runtime folder, beside the session's, which only its owner may enter. Its seat has no input devices; wtype's virtual keyboard,
# kept while wtype sleeps, is the keyboard the tests type on, and the tests
# bring their own virtual pointer.
start_desktop_sway() {
    mkdir -m 700 "$sway_dir" || fail "cannot make $sway_dir"
    local xwayland=${1:-disable}
    cat >"$sway_dir/config" <<END
output * resolution $screen_size bg #$background solid_color
xwayland $xwayland
END
    if [ "$xwayland" = enable ]; then
        # The Xwayland server that sway starts takes clients of sway's user
        # only; this lets the session's own user in too, and tells the
        # session its display.
        echo "exec sh -c 'xhost +si:localuser:$(id -un) && echo \$DISPLAY >$sway_dir/display'" >>"$sway_dir/config"
    fi
    local as_sway_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$sway_dir"
        as_sway_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    start_process sway "${as_sway_user[@]}" env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sway_dir/config"
    local sway_pid=$started_pid
    sway_socket() { compgen -G "$sway_dir/sway-ipc.*.sock"; }
    wait_until "$sway_pid" sway_socket || fail "sway did not start: $(cat "$session_dir/sway.log")"
    SWAYSOCK=$(sway_socket)
    WAYLAND_DISPLAY=$(compgen -G "$sway_dir/wayland-[0-9]")
    export SWAYSOCK WAYLAND_DISPLAY
    wait_until "$sway_pid" background_is_drawn grim shot.png \
        || fail "sway did not draw its background: $(cat "$session_dir/sway.log")"
    if [ "$xwayland" = enable ]; then
        wait_until "$sway_pid" test -s "$sway_dir/display" || fail "sway runs no Xwayland: $(cat "$session_dir/sway.log")"
        DISPLAY=$(cat "$sway_dir/display")
        export DISPLAY
        use_x_display "$sway_pid" Xwayland
    fi
    start_process keyboard wtype -s 86400000
    seat_has_keyboard() { swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }
    wait_until "$started_pid" seat_has_keyboard || fail "wtype's keyboard did not come: $(cat "$session_dir/keyboard.log")"
}
start_desktop_sway_xwayland() {
    start_desktop_sway enable
}

declare -F "start_desktop_$desktop" >/dev/null \
    || fail "no desktop called '$desktop' (VELMORA_TEST_DESKTOP)"
"start_desktop_$desktop"

# --- Sound server: private runtime and state folders, away from any
# desktop's session bus, no autospawn, never exits by itself. -n skips the
# system's default.pa, so only the null sink and the socket below exist; as
# root it warns and runs all the same.
pulse_dir=$session_dir/pulse
mkdir -m 700 "$pulse_dir"
head -c 256 /dev/urandom >"$pulse_dir/cookie"
printf 'autospawn = no\ncookie-file = %s\n' "$pulse_dir/cookie" >"$pulse_dir/client.conf"
# The server's command is a script of its own, so that a test that stops
# the server (pactl exit) can start the same server again
# (VELMORA_START_SOUND_SERVER); it runs in the foreground.
start_sound_server=$session_dir/start-sound-server
{
    echo '#!/bin/bash'
    printf 'exec env -u DISPLAY HOME=%q XDG_RUNTIME_DIR=%q' "$session_dir" "$session_dir"
    printf ' PULSE_RUNTIME_PATH=%q PULSE_STATE_PATH=%q' "$pulse_dir" "$pulse_dir"
    printf ' DBUS_SESSION_BUS_ADDRESS=disabled:'
    printf ' pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1'
    printf ' --realtime=no --high-priority=no --log-target=stderr'
    printf ' -L %q' "module-native-protocol-unix socket=$pulse_dir/native auth-cookie=$pulse_dir/cookie"
    printf ' -L %q\n' "module-null-sink sink_name=velmora_sink norewinds=1"
} >"$start_sound_server"
chmod 700 "$start_sound_server"
setsid "$start_sound_server" </dev/null >"$session_dir/pulseaudio.log" 2>&1 &
pulse_pid=$!
groups_started+=("$pulse_pid")
export XDG_RUNTIME_DIR=$session_dir
export PULSE_SERVER=unix:$pulse_dir/native
export PULSE_CLIENTCONFIG=$pulse_dir/client.conf
export VELMORA_PULSE_MONITOR=velmora_sink.monitor
export VELMORA_START_SOUND_SERVER=$start_sound_server
wait_until "$pulse_pid" pactl info \
    || fail "PulseAudio did not start: $(cat "$session_dir/pulseaudio.log")"
pactl set-default-sink velmora_sink || fail "no sink velmora_sink"

# --- Accessibility, when VELMORA_TEST_ACCESSIBILITY is set: the
# accessibility bus, up before the program starts as a desktop session has it,
# with accessibility switched on. The launcher keeps that switch in GSettings,
# here in memory, since the session has no dconf. With
# VELMORA_TEST_ACCESSIBILITY=orca, the screen reader Orca runs too, speaking
# through a speech-dispatcher of the session's own whose one voice writes
# every utterance as a line of VELMORA_SPEECH_LOG.
accessibility_bus_address() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        | sed -n "s/^('\(.*\)',)$/\1/p" | grep .
}
start_accessibility() {
    start_process at-spi-bus-launcher env GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately
    wait_until "$started_pid" accessibility_bus_address \
        || fail "at-spi-bus-launcher did not start: $(cat "$session_dir/at-spi-bus-launcher.log")"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
        || fail "accessibility cannot be switched on"
    # A program registers with the registry daemon when it starts; the daemon
    # starts when first asked for.
    gdbus call --address "$(accessibility_bus_address)" --dest org.a11y.atspi.Registry --object-path / \
        --method org.freedesktop.DBus.Peer.Ping >/dev/null || fail "the accessibility registry did not start"
}
start_screen_reader() {
    local speech_dir=$session_dir/speechd
    export VELMORA_SPEECH_LOG=$session_dir/speech.txt
    mkdir -p "$speech_dir/modules"
    cat >"$speech_dir/speechd.conf" <<END
LogLevel 3
LogDir "$session_dir"
AudioOutputMethod "pulse"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DisableAutoSpawn
END
    cat >"$speech_dir/modules/capture.conf" <<END
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$VELMORA_SPEECH_LOG"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
END
    : >"$VELMORA_SPEECH_LOG"
    start_process speech-dispatcher speech-dispatcher --run-single --timeout 0 --config-dir "$speech_dir"
    wait_until "$started_pid" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        || fail "speech-dispatcher did not start: $(cat "$session_dir/speech-dispatcher.log")"
    mkdir -m 700 "$session_dir/orca-home"
    # Orca will not run beside another Orca of the same user (the player's
    # own, another test session's), and --replace kills those: so it runs in
    # a process namespace of its own, where it sees no other.
    local own_processes=(unshare --pid --fork --kill-child --mount-proc)
    [ "$(id -u)" -eq 0 ] || own_processes=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
    start_process orca env HOME="$session_dir/orca-home" "${own_processes[@]}" orca
    # Orca is ready once it has said so, in the session's language; on a busy
    # machine that takes a while.
    local ready
    ready=$(/usr/bin/python3 -c 'import gettext; print(gettext.translation("orca", "/usr/share/locale", fallback=True).gettext("Screen reader on."))')
    wait_within 120 "$started_pid" grep -qF "$ready" "$VELMORA_SPEECH_LOG" \
        || fail "Orca did not start: $(cat "$session_dir/orca.log")"
}
case ${VELMORA_TEST_ACCESSIBILITY:-} in
    '') ;;
    orca) start_accessibility && start_screen_reader ;;
    *) start_accessibility ;;
esac

# --- The command, in the background so that a signal reaches the traps at once.
setsid "$@" &
command_pid=$!
groups_started=("$command_pid" "${groups_started[@]}")
start_watchdog "${groups_started[@]}"
wait "$command_pid"
status=$?
exit "$status"
