// Times the game's two paths that a player waits on, in the real main window
// on the display in DISPLAY: a legal drop until the board is repainted on the
// X server, and the return of PlayWave, for the shipped drop cue and for a
// sparse wave file of 1 GiB.
//
// Usage: move_timing [ROUNDS]
// Prints one line per figure, in microseconds:
// NAME MEDIAN P95 MAX FIRST COUNT.
#include "board/BoardImage.h"
#include "board/frmVelmora.h"
#include "platform/text/DialogFont.h"
#include "sound/modSound.h"
#include "support/SoundFixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultRounds = 1000;
constexpr int kPlayWaveCalls = 100;
// A player's moves are this far apart at the very least; the sound thread
// gets on with the cue in between.
constexpr int kCueSpacingMs = 20;
constexpr qint64 kHugeWaveBytes = qint64(1) << 30;

// The four jumps into the empty centre of the starting position: source and
// target points.
constexpr std::pair<std::int16_t, std::int16_t> kOpeningMoves[] = {{10, 24}, {38, 24}, {22, 24}, {26, 24}};

class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Returns once the X server has handled every request sent so far, the
// drawing of the window among them.
void waitForXServer()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Runs the event loop until watcher has seen a paint, and the server has
// drawn it.
void processUntilPainted(PaintWatcher& watcher)
{
    const QDeadlineTimer deadline(1000);
    while (!watcher.painted && !deadline.hasExpired())
        QCoreApplication::processEvents();
    waitForXServer();
}

void fail(const char* message)
{
    std::fprintf(stderr, "move_timing: %s\n", message);
    std::exit(1);
}

// The first call is reported apart: it may pay for starting something once.
void report(const char* name, std::vector<qint64> nanoseconds)
{
    const qint64 first = nanoseconds.front();
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const std::size_t n = nanoseconds.size();
    const double median = n % 2 ? nanoseconds[n / 2] : (nanoseconds[n / 2 - 1] + nanoseconds[n / 2]) / 2.0;
    const qint64 p95 = nanoseconds[(n * 95 + 99) / 100 - 1];
    std::printf("%s %.1f %.1f %.1f %.1f %zu\n", name, median / 1e3, p95 / 1e3, nanoseconds.back() / 1e3, first / 1e3,
                n);
    std::fflush(stdout);
}

void timeMoves(frmVelmora& window, int rounds)
{
    PaintWatcher watcher;
    window.counter()->installEventFilter(&watcher);
    std::vector<qint64> handled;
    std::vector<qint64> repainted;
    for (int round = 0; round < rounds; ++round) {
        window.NewGame();
        watcher.painted = false;
        processUntilPainted(watcher);
        const auto [from, to] = kOpeningMoves[round % std::size(kOpeningMoves)];
        BoardImage* marble = window.marbleImage(from);
        watcher.painted = false;

        QElapsedTimer timer;
        timer.start();
        window.imgMarble_DragOver(marble);
        window.imgHole_DragDrop(to, marble);
        const qint64 handledAt = timer.nsecsElapsed();
        processUntilPainted(watcher);
        const qint64 repaintedAt = timer.nsecsElapsed();

        if (window.marblesLeft() != board::kMarbleCount - 1 || !watcher.painted)
            fail("a legal move was not made and shown");
        handled.push_back(handledAt);
        repainted.push_back(repaintedAt);
    }
    window.counter()->removeEventFilter(&watcher);
    report("move_handled", handled);
    report("move_repainted", repainted);
}

std::vector<qint64> timePlayWave(const QString& path)
{
    std::vector<qint64> returned;
    for (int call = 0; call < kPlayWaveCalls; ++call) {
        QElapsedTimer timer;
        timer.start();
        modSound::PlayWave(path);
        returned.push_back(timer.nsecsElapsed());
        const QDeadlineTimer spacing(kCueSpacingMs);
        while (!spacing.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }
    return returned;
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useDialogFontAsDefault();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || rounds < 1)
        fail("needs an X display and a positive number of rounds");

    frmVelmora window;
    window.show();
    const QDeadlineTimer deadline(10000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle()->isExposed())
        fail("the window was never exposed");

    // Sound on, as at every start: each move asks for the cue.
    timeMoves(window, rounds);

    report("playwave_drop_wav", timePlayWave(QCoreApplication::applicationDirPath() + QStringLiteral("/Drop.wav")));
    QTemporaryDir folder;
    const QString hugeWave = folder.filePath(QStringLiteral("Drop.wav"));
    if (!writeSparseWave(hugeWave, quint32(kHugeWaveBytes - 44), 44100, 1))
        fail("cannot write the 1 GiB wave file");
    report("playwave_sparse_1gib", timePlayWave(hugeWave));
    return 0;
}
