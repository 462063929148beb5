/*
 * Runs outside tools with a time limit and polls the screen until it holds still. The waits for
 * shots and places give up at a deadline and hand back what they last saw, so that the caller can
 * report it.
 */
#include "ToolRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QtGlobal>

namespace harness {

bool waitOrKill(QProcess& process, std::chrono::milliseconds timeout)
{
    // This is also false for a tool that could not be started, so the warning carries the
    // process's own error text.
    if (process.waitForFinished(static_cast<int>(timeout.count())))
        return true;
    qWarning("%s did not finish: %s", qPrintable(process.program()), qPrintable(process.errorString()));
    process.kill();
    // A QProcess should not be destroyed while its process still runs, so the kill is waited for.
    process.waitForFinished();
    return false;
}

bool runTool(const QString& program, const QStringList& arguments, QByteArray* output,
             std::chrono::milliseconds timeout, QProcess::ProcessChannelMode errors, const QString& folder)
{
    QProcess tool;
    tool.setProcessChannelMode(errors);
    tool.setWorkingDirectory(folder);
    tool.start(program, arguments);
    if (!waitOrKill(tool, timeout))
        return false;
    if (output != nullptr)
        *output = tool.readAllStandardOutput();
    // The exit code means something only after a normal exit, not after a crash.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

ShotsSeen watchShots(const std::function<QImage()>& take, const std::function<bool(const QImage&)>& ready,
                     const Alike& alike)
{
    const QDeadlineTimer deadline(kSteadyTimeout);
    ShotsSeen seen;
    while (!deadline.hasExpired()) {
        // The older shot moves down before a new one is taken, so the two compared are always
        // neighbours. A null shot matches nothing: after one failed take, two good shots are
        // needed again.
        seen.beforeLast = std::move(seen.last);
        seen.last = take();
        const bool steady = !seen.last.isNull() && !seen.beforeLast.isNull()
            && (alike ? alike(seen.last, seen.beforeLast) : seen.last == seen.beforeLast);
        // ready is asked only about a shot that is already steady, so a picture still changing
        // cannot satisfy it.
        if (steady && (!ready || ready(seen.last))) {
            seen.steady = seen.last;
            break;
        }
        QTest::qWait(50);
    }
    return seen;
}

QImage steadyShot(const std::function<QImage()>& take, const std::function<bool(const QImage&)>& ready)
{
    return watchShots(take, ready).steady;
}

QString keepShot(const QImage& shot, const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(name + QStringLiteral(".png"));
    return shot.save(path) ? path : QStringLiteral("(no shot kept: %1 could not be written)").arg(path);
}

QRect waitForRect(const std::function<QRect()>& read, const std::function<bool(const QRect&)>& wanted)
{
    QRect rect;
    // The assignment inside the condition keeps the latest reading, which is returned even when
    // the wait fails.
    if (!QTest::qWaitFor([&] { return wanted(rect = read()); }, static_cast<int>(kPlaceTimeout.count())))
        qWarning("still at %s", qPrintable(rectText(rect)));
    return rect;
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}
