#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// Running the desktop's command-line tools and waiting for the screen to
// settle, shared by the harnesses of every display server.
namespace harness {

// Long enough for a loaded machine, short enough that a hung tool fails the
// test well before CTest's own timeout.
inline constexpr std::chrono::milliseconds kToolTimeout{20'000};
inline constexpr std::chrono::milliseconds kSteadyTimeout{30'000};
// A drag passes its way in steps, at about the pace of a hand.
inline constexpr int kDragSteps = 12;

// Waits for a started process to end; one that does not end in time is
// killed, with a warning. True when it ended by itself, whatever its status.
bool waitOrKill(QProcess& process, std::chrono::milliseconds timeout);

// Runs a tool in folder (the current one when empty) and tells whether it
// succeeded; its standard output goes to output when given. A tool's
// complaints are passed on, or, with SeparateChannels, dropped.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
             std::chrono::milliseconds timeout = kToolTimeout,
             QProcess::ProcessChannelMode errors = QProcess::ForwardedErrorChannel, const QString& folder = {});

// Two shots that show the same, by default pixel for pixel.
using Alike = std::function<bool(const QImage&, const QImage&)>;

// What a wait for a steady shot saw: the shot waited for, null if it did not
// come, and the last two shots taken, for a failing check to tell what it
// saw instead.
struct ShotsSeen {
    QImage steady;
    QImage last;
    QImage beforeLast;
};

// Takes shots until ready holds for one and the one before is alike, for
// kSteadyTimeout at most.
ShotsSeen watchShots(const std::function<QImage()>& take, const std::function<bool(const QImage&)>& ready = {},
                     const Alike& alike = {});
// The steady shot of watchShots alone.
QImage steadyShot(const std::function<QImage()>& take, const std::function<bool(const QImage&)>& ready = {});
// Keeps a shot that a failing check saw in the test's working folder, and
// returns its path, for the failure message.
QString keepShot(const QImage& shot, const QString& name);

// A place from read once wanted holds for it, or the last one read if that
// does not come to pass within kPlaceTimeout, for the check to show.
inline constexpr std::chrono::milliseconds kPlaceTimeout{20'000};
QRect waitForRect(const std::function<QRect()>& read, const std::function<bool(const QRect&)>& wanted);
// A place as "x,y widthxheight", for a failing check to tell where a window
// lay.
QString rectText(const QRect& rect);

}
