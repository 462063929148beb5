#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <chrono>
#include <functional>

// Drives the program under test on the session's Wayland compositor, the
// one VELMORA_TEST_DESKTOP names: sway, weston or Mutter in a window of an X
// server, or weston on its own or sway with Xwayland, which take no input
// here. Screenshots come from the compositor (grim under sway, weston's
// screenshooter under weston) or, for Mutter, from its X server. Under sway
// the pointer is a virtual one (virtual_pointer) and keys are typed by wtype
// into the seat's keyboard; a compositor in a window takes both from its X
// server, through xdotool.
//
// A Wayland client is never told where its window lies, so the harness finds
// it on the screen: the screen before the program started against the
// screen with its window, whose painted part is the disc's box. Every point
// taken or given is in window coordinates, from the window's outer top-left
// corner, as the X11 tests measure them.
class WaylandHarness {
public:
    WaylandHarness() = default;
    WaylandHarness(const WaylandHarness&) = delete;
    WaylandHarness& operator=(const WaylandHarness&) = delete;
    // Ends the program and the pointer if they still run.
    ~WaylandHarness();

    // Whether the compositor takes the harness's pointer and keys.
    static bool drivesInput();

    // The session's environment with no platform chosen, as a player's
    // desktop starts the program.
    static QProcessEnvironment playersEnvironment();
    // Starts the program and waits until its window has been painted and
    // stopped changing.
    [[nodiscard]] bool start(const QProcessEnvironment& environment = playersEnvironment());
    // The screen as it was just before the program started.
    const QImage& screenBefore() const { return screenBefore_; }
    // What the program painted, on the screen.
    QRect paintedArea() const { return paintedArea_; }
    // The window's outer top-left corner on the screen.
    QPoint windowOrigin() const { return windowOrigin_; }

    static QImage screenshot();
    // The bounds of the pixels in which two shots of one size differ.
    static QRect changedArea(const QImage& before, const QImage& after);
    // Whether two shots show the same screen: of one size, with no changed
    // area.
    static bool alike(const QImage& one, const QImage& other);
    // The screen under the window's 470 x 470 box.
    QImage windowShot() const;
    // A window shot once ready holds for it and two shots in a row are alike,
    // or a null image if that does not come to pass.
    QImage steadyWindowShot(const std::function<bool(const QImage&)>& ready = {}) const;

    // The compositor draws the pointer into its screenshots: after a click
    // or a drag the pointer goes to the screen's top-left corner, out of the
    // window's way.
    [[nodiscard]] bool moveTo(QPoint point);
    // With Ctrl or Shift held, or none.
    [[nodiscard]] bool click(QPoint point, Qt::KeyboardModifiers modifiers = {});
    // Presses at from, moves to to in steps as a hand does, and lets go.
    [[nodiscard]] bool drag(QPoint from, QPoint to);
    // A key, as xkb names it ("g", "F4", "Escape"), with Alt held or alone.
    [[nodiscard]] static bool pressAltKey(const QString& key);
    [[nodiscard]] static bool pressKey(const QString& key);

    [[nodiscard]] bool waitForExit(std::chrono::milliseconds timeout);
    const QProcess& process() const { return program_; }

private:
    // One command to the pointer ("move X Y", "press", "release").
    [[nodiscard]] bool point(const QString& command);
    // The same to the virtual pointer, once the compositor has taken it.
    [[nodiscard]] bool pointVirtually(const QString& command);
    [[nodiscard]] bool startPointer();
    [[nodiscard]] bool moveOutOfTheWay();

    QProcess program_;
    QProcess pointer_;
    QImage screenBefore_;
    QRect paintedArea_;
    QPoint windowOrigin_;
};
