#include "WaylandHarness.h"

#include "DiscShape.h"
#include "ToolRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace std::chrono_literals;
using harness::kDragSteps;
using harness::kToolTimeout;
using harness::runTool;

namespace {

constexpr QSize kWindowSize{470, 470};
// How long a modifier key stays down around a click.
constexpr std::chrono::milliseconds kKeyHeld = 1500ms;

QString desktop()
{
    return qEnvironmentVariable("VELMORA_TEST_DESKTOP");
}

// sway, with Xwayland or without.
bool onSway()
{
    return desktop().startsWith(QLatin1String("sway"));
}

// weston or Mutter in a window of an X server, which take the pointer and
// keys that reach that window.
bool inAnXWindow()
{
    return qEnvironmentVariableIsSet("VELMORA_INPUT_DISPLAY");
}

// A tool on the X server whose window is the compositor's screen, where a
// point of the screen is the same point of the window.
bool runOnTheXServer(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    return runTool(QStringLiteral("env"),
                   QStringList{QStringLiteral("DISPLAY=") + qEnvironmentVariable("VELMORA_INPUT_DISPLAY"), program}
                       + arguments,
                   output);
}

bool runXdotool(const QStringList& arguments)
{
    return runOnTheXServer(QStringLiteral("xdotool"), arguments);
}

// Where one shot differs from another, for a failing check to tell.
QString difference(const QImage& from, const QImage& to)
{
    if (from.isNull() || to.isNull())
        return QStringLiteral("no shot to compare");
    if (from.size() != to.size())
        return QStringLiteral("shots of %1x%2 and %3x%4")
            .arg(from.width())
            .arg(from.height())
            .arg(to.width())
            .arg(to.height());
    const QRect changed = WaylandHarness::changedArea(from, to);
    return changed.isValid() ? QStringLiteral("changed in %1").arg(harness::rectText(changed))
                             : QStringLiteral("alike");
}

// The name of a kept shot: the test program's, and what the shot shows.
QString shotName(const QString& what)
{
    return QCoreApplication::applicationName() + QLatin1Char('-') + qEnvironmentVariable("VELMORA_TEST_DESKTOP")
        + QLatin1Char('-') + what;
}

}

QRect WaylandHarness::changedArea(const QImage& before, const QImage& after)
{
    // Mutter's background shades by a level here and there whenever it is
    // drawn again; nothing the program draws differs from it so little.
    const auto differs = [](QRgb one, QRgb other) {
        return std::abs(qRed(one) - qRed(other)) > 1 || std::abs(qGreen(one) - qGreen(other)) > 1
            || std::abs(qBlue(one) - qBlue(other)) > 1;
    };
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (differs(before.pixel(x, y), after.pixel(x, y)))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

bool WaylandHarness::alike(const QImage& one, const QImage& other)
{
    return one.size() == other.size() && !changedArea(one, other).isValid();
}

WaylandHarness::~WaylandHarness()
{
    for (QProcess* process : {&program_, &pointer_}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
        // The next test starts on the screen as this one found it.
        if (process != &program_ || screenBefore_.isNull())
            continue;
        const harness::ShotsSeen seen = harness::watchShots(
            screenshot, [this](const QImage& shot) { return alike(shot, screenBefore_); }, alike);
        if (seen.steady.isNull())
            qWarning("the screen did not come back to what it was before the program within %d s: the last shot, "
                     "against the screen before, %s; kept as %s",
                     int(harness::kSteadyTimeout.count() / 1000), qPrintable(difference(screenBefore_, seen.last)),
                     qPrintable(harness::keepShot(seen.last, shotName(QStringLiteral("screen-after")))));
    }
}

bool WaylandHarness::drivesInput()
{
    return desktop() == QLatin1String("sway") || inAnXWindow();
}

QProcessEnvironment WaylandHarness::playersEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

bool WaylandHarness::start(const QProcessEnvironment& environment)
{
    if (drivesInput() && !(startPointer() && moveOutOfTheWay()))
        return false;
    const harness::ShotsSeen before = harness::watchShots(screenshot, {}, alike);
    screenBefore_ = before.steady;
    if (screenBefore_.isNull()) {
        qWarning("the screen did not settle before the program started: the last two shots %s",
                 qPrintable(difference(before.beforeLast, before.last)));
        return false;
    }
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(qEnvironmentVariable("VELMORA_PROGRAM"), {});
    if (!program_.waitForStarted())
        return false;
    const auto shows = [this](const QImage& shot) {
        return program_.state() == QProcess::Running && changedArea(screenBefore_, shot).isValid();
    };
    // sway centres the window, and through its Xwayland the program does:
    // either may show it elsewhere first.
    const auto centred = [](const QImage& shot, const QRect& painted) {
        const QSize margin = (shot.size() - kWindowSize) / 2;
        return painted.topLeft() - discshape::kEllipse.topLeft().toPoint() == QPoint(margin.width(), margin.height());
    };
    harness::ShotsSeen seen = harness::watchShots(
        screenshot,
        [&](const QImage& shot) {
            return shows(shot) && (!onSway() || centred(shot, changedArea(screenBefore_, shot)));
        },
        alike);
    if (seen.steady.isNull() && onSway()) {
        qWarning("the window did not come to the middle of the screen: the screen, against before the program, %s",
                 qPrintable(difference(screenBefore_, seen.last)));
        seen = harness::watchShots(screenshot, shows, alike);
    }
    const QImage shown = seen.steady;
    if (shown.isNull()) {
        qWarning("the program's window did not show and settle within %d s (the program %s): the last shot, "
                 "against the screen before the program, %s; the last two shots %s; kept as %s",
                 int(harness::kSteadyTimeout.count() / 1000),
                 program_.state() == QProcess::Running ? "runs" : "has ended",
                 qPrintable(difference(screenBefore_, seen.last)), qPrintable(difference(seen.beforeLast, seen.last)),
                 qPrintable(harness::keepShot(seen.last, shotName(QStringLiteral("start")))));
        return false;
    }
    paintedArea_ = changedArea(screenBefore_, shown);
    windowOrigin_ = paintedArea_.topLeft() - discshape::kEllipse.topLeft().toPoint();
    return true;
}

QImage WaylandHarness::screenshot()
{
    if (onSway()) {
        QByteArray shot;
        if (!runTool(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")}, &shot))
            return {};
        return QImage::fromData(shot);
    }
    // Mutter has no screenshots of its own for a program to take.
    if (desktop() == QLatin1String("mutter_windowed")) {
        QByteArray shot;
        if (!runOnTheXServer(QStringLiteral("import"),
                             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")}, &shot))
            return {};
        return QImage::fromData(shot);
    }
    // weston's screenshooter writes a dated file into the folder it runs in.
    QTemporaryDir folder;
    if (!runTool(QStringLiteral("weston-screenshooter"), {}, nullptr, kToolTimeout, QProcess::ForwardedErrorChannel,
                 folder.path()))
        return {};
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return files.size() == 1 ? QImage(folder.filePath(files.first())) : QImage();
}

QImage WaylandHarness::windowShot() const
{
    const QImage screen = screenshot();
    return screen.isNull() ? screen : screen.copy(QRect(windowOrigin_, kWindowSize));
}

QImage WaylandHarness::steadyWindowShot(const std::function<bool(const QImage&)>& ready) const
{
    const harness::ShotsSeen seen = harness::watchShots([this] { return windowShot(); }, ready, alike);
    if (seen.steady.isNull()) {
        const QRect box(windowOrigin_, kWindowSize);
        const QImage boxBefore = screenBefore_.copy(box);
        qWarning("the window at %s did not settle as waited for within %d s: the last two shots %s; the last, "
                 "against the screen there before the program, %s; kept as %s",
                 qPrintable(harness::rectText(box)), int(harness::kSteadyTimeout.count() / 1000),
                 qPrintable(difference(seen.beforeLast, seen.last)), qPrintable(difference(boxBefore, seen.last)),
                 qPrintable(harness::keepShot(seen.last, shotName(QStringLiteral("window")))));
    }
    return seen.steady;
}

bool WaylandHarness::startPointer()
{
    const QSize screen = screenshot().size();
    // weston's pointer stops at the far corner as the X pointer does; the
    // move to the near one then brings both there (point()).
    if (inAnXWindow())
        return runXdotool(
            {QStringLiteral("mousemove"), QString::number(screen.width() - 1), QString::number(screen.height() - 1)});
    pointer_.setProcessChannelMode(QProcess::SeparateChannels);
    pointer_.setReadChannel(QProcess::StandardOutput);
    pointer_.start(qEnvironmentVariable("VELMORA_VIRTUAL_POINTER"),
                   {QString::number(screen.width()), QString::number(screen.height())});
    return pointer_.waitForStarted();
}

bool WaylandHarness::point(const QString& command)
{
    if (inAnXWindow()) {
        // weston moves its pointer by the X pointer's steps, not to its
        // place (Mutter to its place), and stops it at the screen's edges as
        // the X server does: once both have been driven into the corners
        // (startPointer(), then the first move), they move together.
        const QStringList words = command.split(QLatin1Char(' '));
        const QStringList arguments = words.first() == QLatin1String("move")
            ? QStringList{QStringLiteral("mousemove"), words.at(1), words.at(2)}
            : QStringList{words.first() == QLatin1String("press") ? QStringLiteral("mousedown")
                                                                  : QStringLiteral("mouseup"),
                          QStringLiteral("1")};
        if (!runXdotool(arguments))
            return false;
    } else if (!pointVirtually(command)) {
        return false;
    }
    // The program sees the pointer arrive before a button changes.
    QTest::qWait(20);
    return true;
}

bool WaylandHarness::pointVirtually(const QString& command)
{
    pointer_.write(command.toLatin1() + '\n');
    const QDeadlineTimer deadline(kToolTimeout);
    while (!pointer_.canReadLine()) {
        if (deadline.hasExpired() || !pointer_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return pointer_.readLine().trimmed() == "done";
}

bool WaylandHarness::moveTo(QPoint point)
{
    const QPoint screen = windowOrigin_ + point;
    return this->point(QStringLiteral("move %1 %2").arg(screen.x()).arg(screen.y()));
}

bool WaylandHarness::moveOutOfTheWay()
{
    return point(QStringLiteral("move 0 0"));
}

bool WaylandHarness::click(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier)
        return moveTo(point) && this->point(QStringLiteral("press")) && this->point(QStringLiteral("release"))
            && moveOutOfTheWay();
    const QString key = modifiers == Qt::ControlModifier ? QStringLiteral("ctrl") : QStringLiteral("shift");
    if (inAnXWindow())
        return runXdotool({QStringLiteral("keydown"), key}) && click(point)
            && runXdotool({QStringLiteral("keyup"), key});
    // wtype holds the key down while it sleeps; the click comes well within.
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedChannels);
    holder.start(QStringLiteral("wtype"),
                 {QStringLiteral("-M"), key, QStringLiteral("-s"), QString::number(kKeyHeld.count()),
                  QStringLiteral("-m"), key});
    if (!holder.waitForStarted())
        return false;
    QTest::qWait(static_cast<int>(kKeyHeld.count() / 3));
    const bool clicked = click(point);
    return holder.waitForFinished(static_cast<int>(kToolTimeout.count())) && holder.exitCode() == 0 && clicked;
}

bool WaylandHarness::drag(QPoint from, QPoint to)
{
    if (!moveTo(from) || !point(QStringLiteral("press")))
        return false;
    for (int step = 1; step <= kDragSteps; ++step) {
        if (!moveTo(from + (to - from) * step / kDragSteps))
            return false;
    }
    return point(QStringLiteral("release")) && moveOutOfTheWay();
}

bool WaylandHarness::pressAltKey(const QString& key)
{
    if (inAnXWindow())
        return runXdotool({QStringLiteral("key"), QStringLiteral("alt+") + key});
    return runTool(QStringLiteral("wtype"),
                   {QStringLiteral("-M"), QStringLiteral("alt"), QStringLiteral("-k"), key, QStringLiteral("-m"),
                    QStringLiteral("alt")});
}

bool WaylandHarness::pressKey(const QString& key)
{
    if (inAnXWindow())
        return runXdotool({QStringLiteral("key"), key});
    return runTool(QStringLiteral("wtype"), {QStringLiteral("-k"), key});
}

bool WaylandHarness::waitForExit(std::chrono::milliseconds timeout)
{
    return program_.state() == QProcess::NotRunning || program_.waitForFinished(static_cast<int>(timeout.count()));
}
