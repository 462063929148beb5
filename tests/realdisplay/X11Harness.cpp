#include "X11Harness.h"

#include "ToolRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>
#include <cstdlib>

using namespace std::chrono_literals;
using harness::kDragSteps;
using harness::kToolTimeout;
using harness::runTool;

namespace {

constexpr std::chrono::milliseconds kWindowTimeout = 20s;
// Qt centres a scaled window in its own pixels, which may put it a pixel or
// two off the middle of the screen's.
constexpr int kCentredWithin = 2;
// A box stands over the middle of the window once placed; Windows, under
// Wine, reckons its frame otherwise and puts it a few pixels off. Where a
// window manager shows it first lies much farther.
constexpr int kBoxPlacedWithin = 8;

// A pause after each pointer move, so that the program has seen the pointer
// arrive before a button changes.
const QString kSettle = QStringLiteral("0.05");
const QString kDragStepPause = QStringLiteral("0.02");

bool xdotool(const QStringList& arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments);
}

QString buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return QStringLiteral("3");
    case Qt::MiddleButton: return QStringLiteral("2");
    default: return QStringLiteral("1");
    }
}

QStringList modifierKeys(Qt::KeyboardModifiers modifiers)
{
    QStringList keys;
    if (modifiers & Qt::ShiftModifier)
        keys << QStringLiteral("shift");
    if (modifiers & Qt::ControlModifier)
        keys << QStringLiteral("ctrl");
    if (modifiers & Qt::AltModifier)
        keys << QStringLiteral("alt");
    return keys;
}

// Under an X window manager the program places its windows; under a Wayland
// compositor's Xwayland the compositor does, out of the X server's sight.
bool programPlacesItsWindows()
{
    return !qEnvironmentVariable("VELMORA_TEST_DESKTOP").endsWith(QLatin1String("xwayland"));
}

QStringList moveCommand(QPoint screenPoint)
{
    return {QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
            QStringLiteral("sleep"), kSettle};
}

int xwininfoField(const QString& text, const QString& label)
{
    const QRegularExpression field(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    return field.match(text).captured(1).toInt();
}

// The windows on the screen of any run of the program, this one's or an
// earlier one's, by the class the program gives its windows.
QStringList programWindowsOnScreen()
{
    QByteArray found;
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
             QStringLiteral("^velmora$")},
            &found);
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Windows as a failing check tells of them: each with its name, its place
// and the process it says it belongs to.
QString describeWindows(const QStringList& windows)
{
    QStringList described;
    for (const QString& window : windows) {
        QByteArray pid;
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window}, &pid, harness::kToolTimeout,
                QProcess::SeparateChannels);
        described << QStringLiteral("%1 \"%2\" at %3 (process %4)")
                         .arg(window, X11Harness::windowName(window),
                              harness::rectText(X11Harness::windowGeometry(window)),
                              QString::fromLatin1(pid.trimmed()));
    }
    return described.isEmpty() ? QStringLiteral("none") : described.join(QStringLiteral(", "));
}

// Where each thread of a process that should have ended waits, as the
// kernel tells it: its name, its state and the kernel function it sleeps
// in. A quit that was lost leaves the main thread polling in its event
// loop; an ending held up by a thread leaves it in a futex, beside the
// thread it waits for.
QString threadWaits(qint64 processId)
{
    const QString tasksFolder = QStringLiteral("/proc/%1/task").arg(processId);
    QStringList waits;
    for (const QString& task : QDir(tasksFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* name) {
            QFile file(tasksFolder + QLatin1Char('/') + task + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
        };
        // The state follows the name in brackets, which may hold blanks.
        const QString status = read("stat");
        const QString state = status.mid(status.lastIndexOf(QLatin1Char(')')) + 2, 1);
        waits << QStringLiteral("%1 %2 %3").arg(read("comm"), state, read("wchan"));
    }
    return waits.isEmpty() ? QStringLiteral("none") : waits.join(QStringLiteral(", "));
}

}

QString X11Harness::windowProperty(const QString& windowId, const QString& name)
{
    QByteArray output;
    runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, name}, &output);
    const QString text = QString::fromUtf8(output);
    return text.section(QLatin1Char(text.contains(QLatin1Char('#')) ? '#' : '='), 1).trimmed();
}

QString X11Harness::windowName(const QString& windowId)
{
    QByteArray name;
    runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId}, &name);
    return QString::fromUtf8(name).chopped(name.endsWith('\n') ? 1 : 0);
}

X11Harness::~X11Harness()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
    // The next start is on a screen without this one's window.
    if (!windowId_.isEmpty() && !waitUntilClosed(windowId_))
        qWarning("the program's window is still on the screen after the program: %s",
                 qPrintable(describeWindows({windowId_})));
}

QString X11Harness::programPath()
{
    return qEnvironmentVariable("VELMORA_PROGRAM");
}

QString X11Harness::copyProgramTo(const QString& folder)
{
    const QDir from = QFileInfo(programPath()).dir();
    for (const QString& name : {QStringLiteral("velmora"), QStringLiteral("libvelmora-sound.so")}) {
        if (!QFile::copy(from.filePath(name), QDir(folder).filePath(name)))
            return {};
    }
    return QDir(folder).filePath(QStringLiteral("velmora"));
}

bool X11Harness::start(const QString& program, const QProcessEnvironment& environment)
{
    return start(program, {}, environment);
}

bool X11Harness::start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    // A window of an earlier run still on the screen would hide this one's,
    // or be taken for it.
    QStringList earlier;
    if (!QTest::qWaitFor([&] { return (earlier = programWindowsOnScreen()).isEmpty(); },
                         static_cast<int>(kWindowTimeout.count()))) {
        qWarning("the windows of an earlier run are still on the screen: %s", qPrintable(describeWindows(earlier)));
        return false;
    }
    process_.setProcessEnvironment(environment);
    process_.start(program, arguments);
    if (!process_.waitForStarted()) {
        qWarning("cannot start %s: %s", qPrintable(program), qPrintable(process_.errorString()));
        return false;
    }
    // The first window to show is the main window.
    const auto shown = [this] {
        const QStringList windows = visibleWindows();
        windowId_ = windows.value(0);
        return !windows.isEmpty();
    };
    if (!QTest::qWaitFor(shown, static_cast<int>(kWindowTimeout.count()))) {
        qWarning("no window of %s appeared: %s", qPrintable(program), errorOutput().constData());
        return false;
    }
    // Every point given is measured from where the window stands, so not
    // from where a window manager showed it first. A window larger than the
    // screen is kept on it rather than centred.
    const QRect screen(QPoint(0, 0), screenSize());
    if (programPlacesItsWindows() && screen.size().expandedTo(windowGeometry().size()) == screen.size())
        waitForFrameCentredOn(windowId_, screen, kCentredWithin);
    return true;
}

bool X11Harness::startThrough(const QString& launcher, const QStringList& arguments,
                              const QProcessEnvironment& environment, const QString& windowClass)
{
    windowClass_ = windowClass;
    return start(launcher, arguments, environment);
}

QRect X11Harness::windowGeometry() const
{
    return windowGeometry(windowId_);
}

QRect X11Harness::waitForGeometry(const std::function<bool(const QRect&)>& wanted) const
{
    return harness::waitForRect([this] { return windowGeometry(); }, wanted);
}

QRect X11Harness::waitForFrameCentredOn(const QString& windowId, const QRect& around, int distance)
{
    return harness::waitForRect([&windowId] { return frameGeometry(windowId); },
                                [&](const QRect& frame) {
                                    const QPoint offCentre = frame.center() - around.center();
                                    return std::abs(offCentre.x()) <= distance && std::abs(offCentre.y()) <= distance;
                                });
}

QRect X11Harness::windowGeometry(const QString& windowId)
{
    QByteArray info;
    if (!runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}, &info))
        return {};
    const QString text = QString::fromLatin1(info);
    return {xwininfoField(text, QStringLiteral("Absolute upper-left X")),
            xwininfoField(text, QStringLiteral("Absolute upper-left Y")), xwininfoField(text, QStringLiteral("Width")),
            xwininfoField(text, QStringLiteral("Height"))};
}

QRect X11Harness::frameGeometry(const QString& windowId)
{
    QString window = windowId;
    const QRegularExpression parentField(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpression rootField(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    for (;;) {
        QByteArray info;
        if (!runTool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), window}, &info))
            return {};
        const QString text = QString::fromLatin1(info);
        const QString parent = parentField.match(text).captured(1);
        if (parent.isEmpty() || parent == rootField.match(text).captured(1))
            return windowGeometry(window);
        window = parent;
    }
}

QRect X11Harness::placeOf(const QString& windowId) const
{
    return windowGeometry(windowId).translated(-windowGeometry().topLeft());
}

QStringList X11Harness::visibleWindows() const
{
    QByteArray found;
    // xdotool reports finding nothing as a failure, and gives up the search
    // when a window it looks at is destroyed meanwhile: either way, what it
    // found is all there is to go on, and the callers look again.
    const QStringList owner = windowClass_.isEmpty()
        ? QStringList{QStringLiteral("--pid"), QString::number(process_.processId())}
        : QStringList{QStringLiteral("--classname"),
                      QLatin1Char('^') + QRegularExpression::escape(windowClass_) + QLatin1Char('$')};
    runTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + owner,
            &found);
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList X11Harness::otherWindows() const
{
    QStringList windows = visibleWindows();
    windows.removeAll(windowId_);
    return windows;
}

QString X11Harness::waitForWindow(const QString& name) const
{
    QString window;
    const auto shown = [&] {
        for (const QString& candidate : otherWindows()) {
            if (name.isEmpty() || windowName(candidate) == name) {
                window = candidate;
                return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor(shown, static_cast<int>(kWindowTimeout.count()))) {
        qWarning("no window \"%s\" appeared", qPrintable(name));
        return window;
    }
    // A box is clicked where it stands once the program has centred it over
    // the board, not where a window manager showed it first.
    if (!name.isEmpty() && programPlacesItsWindows())
        waitForFrameCentredOn(window, frameGeometry(windowId_), kBoxPlacedWithin);
    return window;
}

bool X11Harness::waitUntilClosed(const QString& windowId)
{
    // A window that is gone has no map state, and xwininfo says so.
    const auto closed = [&] {
        QByteArray info;
        return !runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}, &info, kToolTimeout,
                        QProcess::SeparateChannels)
            || !info.contains("IsViewable");
    };
    return QTest::qWaitFor(closed, static_cast<int>(kWindowTimeout.count()));
}

bool X11Harness::waitForFocus(const QString& windowId)
{
    return QTest::qWaitFor(
        [&] {
            QByteArray focus;
            return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &focus)
                && focus.trimmed() == windowId.toLatin1();
        },
        static_cast<int>(kWindowTimeout.count()));
}

QImage X11Harness::screenshot()
{
    // Uncompressed, which takes half the time of PNG to write and read.
    QByteArray ppm;
    if (!runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")},
                 &ppm))
        return {};
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

QSize X11Harness::screenSize()
{
    QByteArray size;
    runTool(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, &size);
    const QList<QByteArray> sides = size.trimmed().split(' ');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

QImage X11Harness::windowShot() const
{
    return windowShot(windowId_);
}

QImage X11Harness::windowShot(const QString& windowId)
{
    const QRect geometry = windowGeometry(windowId);
    return geometry.isEmpty() ? QImage() : screenshot().copy(geometry);
}

QImage X11Harness::steadyWindowShot(const std::function<bool(const QImage&)>& ready) const
{
    return steadyWindowShot(windowId_, ready);
}

QImage X11Harness::steadyWindowShot(const QString& windowId, const std::function<bool(const QImage&)>& ready)
{
    QImage shot = harness::steadyShot([&windowId] { return windowShot(windowId); }, ready);
    if (shot.isNull())
        qWarning("the window did not settle");
    return shot;
}

QPoint X11Harness::toScreen(QPoint point) const
{
    return windowGeometry().topLeft() + point;
}

QStringList X11Harness::mouseCommand(const QString& action, QPoint point, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers) const
{
    QStringList arguments = moveCommand(toScreen(point));
    const QStringList keys = modifierKeys(modifiers);
    if (!keys.isEmpty())
        arguments << QStringLiteral("keydown") << keys.join(QLatin1Char('+'));
    arguments << action << buttonNumber(button);
    if (!keys.isEmpty())
        arguments << QStringLiteral("keyup") << keys.join(QLatin1Char('+'));
    return arguments;
}

bool X11Harness::moveTo(QPoint point) const
{
    return xdotool(moveCommand(toScreen(point)));
}

bool X11Harness::press(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return xdotool(mouseCommand(QStringLiteral("mousedown"), point, button, modifiers));
}

bool X11Harness::release(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return xdotool(mouseCommand(QStringLiteral("mouseup"), point, button, modifiers));
}

bool X11Harness::click(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return xdotool(mouseCommand(QStringLiteral("click"), point, button, modifiers));
}

bool X11Harness::doubleClick(QPoint point) const
{
    return xdotool(moveCommand(toScreen(point))
                   << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                   << QStringLiteral("--delay") << QStringLiteral("80") << QStringLiteral("1"));
}

QStringList X11Harness::dragCommand(QPoint from, QPoint to) const
{
    const QPoint origin = windowGeometry().topLeft();
    QStringList arguments = moveCommand(origin + from);
    arguments << QStringLiteral("mousedown") << QStringLiteral("1");
    for (int step = 1; step < kDragSteps; ++step) {
        const QPoint on = origin + from + (to - from) * step / kDragSteps;
        arguments << QStringLiteral("mousemove") << QString::number(on.x()) << QString::number(on.y())
                  << QStringLiteral("sleep") << kDragStepPause;
    }
    return arguments << moveCommand(origin + to);
}

bool X11Harness::drag(QPoint from, QPoint to) const
{
    // The drop target answers the last move before the button goes up.
    return xdotool(dragCommand(from, to) << QStringLiteral("sleep") << kSettle << QStringLiteral("mouseup")
                                         << QStringLiteral("1"));
}

bool X11Harness::clickThenDrag(QPoint from, QPoint to) const
{
    return xdotool(moveCommand(toScreen(from))
                   << QStringLiteral("click") << QStringLiteral("1") << dragCommand(from, to) << QStringLiteral("sleep")
                   << kSettle << QStringLiteral("mouseup") << QStringLiteral("1"));
}

bool X11Harness::dragAndHold(QPoint from, QPoint to) const
{
    return xdotool(dragCommand(from, to));
}

bool X11Harness::activateWindow() const
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId_});
}

bool X11Harness::pressKeys(const QString& keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")}
                   + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool X11Harness::pressKeysHoldingButton(const QString& keys)
{
    return xdotool(QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool X11Harness::pressKeyHolding(const QString& modifier, const QString& key)
{
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("keydown"), modifier, QStringLiteral("sleep"), QStringLiteral("0.3"),
                    QStringLiteral("key"), key, QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("keyup"),
                    modifier});
}

bool X11Harness::holdKey(const QString& key)
{
    return runTool(
        QStringLiteral("xdotool"),
        {QStringLiteral("keydown"), key, QStringLiteral("sleep"), QStringLiteral("1.5"), QStringLiteral("keyup"), key});
}

bool X11Harness::waitForExit(std::chrono::milliseconds timeout)
{
    if (process_.state() == QProcess::NotRunning || process_.waitForFinished(static_cast<int>(timeout.count())))
        return true;
    qWarning("the program still runs after %d ms, with these windows on the screen: %s; its threads wait in: %s",
             int(timeout.count()), qPrintable(describeWindows(visibleWindows())),
             qPrintable(threadWaits(process_.processId())));
    return false;
}

QByteArray X11Harness::errorOutput()
{
    errorOutput_ += process_.readAllStandardError();
    return errorOutput_;
}
