#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// Drives the program under test on the session's X server with the tools a
// desktop answers to: xdotool for input, xwininfo for geometry, ImageMagick
// for screenshots. Every point taken or given is in window coordinates,
// measured from the outer top-left corner of the program's window.
class X11Harness {
public:
    X11Harness() = default;
    X11Harness(const X11Harness&) = delete;
    X11Harness& operator=(const X11Harness&) = delete;
    // Ends the program if it still runs.
    ~X11Harness();

    // The program under test, as the build names it in VELMORA_PROGRAM.
    static QString programPath();
    // Copies the program and the sound plugin it loads from beside itself
    // into folder, and returns the copy's path, or nothing if copying failed.
    static QString copyProgramTo(const QString& folder);

    // Starts the program and waits until its window is mapped and, under an
    // X window manager, stands where the program puts it, in the middle of
    // the screen (or, if it never does, for a generous time, with a warning).
    [[nodiscard]] bool start(const QString& program = programPath(),
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    // The same for a command that becomes the program, as a runner that
    // execs it does: its windows are those of the process started.
    [[nodiscard]] bool start(const QString& command, const QStringList& arguments,
                             const QProcessEnvironment& environment);
    // The same for a launcher that starts the program as a process of its
    // own and waits for it, as a desktop's shortcut does: the program's
    // windows are those of the class windowClass.
    [[nodiscard]] bool startThrough(const QString& launcher, const QStringList& arguments,
                                    const QProcessEnvironment& environment, const QString& windowClass);
    QString windowId() const { return windowId_; }
    // A window's title.
    static QString windowName(const QString& windowId);
    // A window's property as xprop prints it, after the equals sign, or
    // after the hash sign for a window.
    static QString windowProperty(const QString& windowId, const QString& name);
    // Where the window lies on the screen, frame included.
    QRect windowGeometry() const;
    // Where the window lies once placed as wanted, or, if it is not within a
    // generous time, where it lay last: a window manager may show a window
    // first where it likes and only then where the program puts it.
    QRect waitForGeometry(const std::function<bool(const QRect&)>& wanted) const;
    // Where a window lies, frame included, once its middle is within
    // distance of the middle of around (in either direction), or where it
    // lay last.
    static QRect waitForFrameCentredOn(const QString& windowId, const QRect& around, int distance);
    // Where a window lies on the screen; for a window that the window
    // manager frames, its client area.
    static QRect windowGeometry(const QString& windowId);
    // Where a window lies with the frame the window manager put round it:
    // the window's ancestor just below the root window, or the window itself
    // where there is none.
    static QRect frameGeometry(const QString& windowId);
    // Where another window of the program (a menu, a dialog) lies, in this
    // window's coordinates, so that it can be clicked like this one.
    QRect placeOf(const QString& windowId) const;

    // Another window of the program once it is shown: the one with exactly
    // that name, a box, once it stands centred over the window, or, for an
    // empty name, any other, as a menu that pops up; empty if none comes.
    QString waitForWindow(const QString& name = {}) const;
    // The program's windows on the screen now besides this one: a menu or
    // a box it shows.
    QStringList otherWindows() const;
    // Until the window is gone or no longer shown.
    [[nodiscard]] static bool waitUntilClosed(const QString& windowId);
    // Whether a window has the keyboard, as a window manager gives it to a
    // dialog that opens.
    [[nodiscard]] static bool waitForFocus(const QString& windowId);

    static QImage screenshot();
    static QSize screenSize();
    // The screen under the window: what the window shows, and the root
    // window where the window's shape leaves it out.
    QImage windowShot() const;
    static QImage windowShot(const QString& windowId);
    // A window shot once ready holds for it and the window has stopped
    // changing (two shots in a row alike), so that what the program was
    // painting is finished; a null image if that does not come to pass.
    QImage steadyWindowShot(const std::function<bool(const QImage&)>& ready = {}) const;
    static QImage steadyWindowShot(const QString& windowId, const std::function<bool(const QImage&)>& ready = {});

    [[nodiscard]] bool moveTo(QPoint point) const;
    [[nodiscard]] bool press(QPoint point, Qt::MouseButton button = Qt::LeftButton,
                             Qt::KeyboardModifiers modifiers = {}) const;
    [[nodiscard]] bool release(QPoint point, Qt::MouseButton button = Qt::LeftButton,
                               Qt::KeyboardModifiers modifiers = {}) const;
    [[nodiscard]] bool click(QPoint point, Qt::MouseButton button = Qt::LeftButton,
                             Qt::KeyboardModifiers modifiers = {}) const;
    // Two left clicks there, well within the double-click time.
    [[nodiscard]] bool doubleClick(QPoint point) const;
    // Presses the left button at from, moves to to in steps as a hand does,
    // and lets go there.
    [[nodiscard]] bool drag(QPoint from, QPoint to) const;
    // A left click at from and, at once, the same drag: its press comes
    // within the double-click time.
    [[nodiscard]] bool clickThenDrag(QPoint from, QPoint to) const;
    // The same drag, with the button still held at to.
    [[nodiscard]] bool dragAndHold(QPoint from, QPoint to) const;

    [[nodiscard]] bool activateWindow() const;
    // Keys in xdotool's spelling ("alt+F4", "alt+g n"), typed into whichever
    // window has the focus, with modifiers held by nobody else.
    [[nodiscard]] static bool pressKeys(const QString& keys);
    // Keys typed while a mouse button is held: xdotool counts the buttons
    // among the modifiers it clears, and would let go of them first.
    [[nodiscard]] static bool pressKeysHoldingButton(const QString& keys);
    // A key typed with a modifier held as a hand holds it, 0.3 s before and
    // after: a quick one reaches a screen reader as the modifier alone.
    [[nodiscard]] static bool pressKeyHolding(const QString& modifier, const QString& key);
    // A key held down long enough for the X server to repeat it many times.
    [[nodiscard]] static bool holdKey(const QString& key);

    [[nodiscard]] bool waitForExit(std::chrono::milliseconds timeout);
    const QProcess& process() const { return process_; }
    // Whatever the program wrote to its standard error so far.
    QByteArray errorOutput();

private:
    // xdotool arguments that move to point and do action ("click",
    // "mousedown", "mouseup") with button while the modifiers are held.
    QStringList mouseCommand(const QString& action, QPoint point, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers) const;
    QStringList dragCommand(QPoint from, QPoint to) const;
    // The program's windows on the screen.
    QStringList visibleWindows() const;
    QPoint toScreen(QPoint point) const;

    QProcess process_;
    // The class of the program's windows when a launcher started it; else
    // they are those of the process started.
    QString windowClass_;
    QString windowId_;
    QByteArray errorOutput_;
};
