// Moves made on a real X server as a player makes them, with the pointer
// through xdotool: what the window shows after each, checked against the
// game kept on paper, and the drop cue as the session's sound server plays
// it.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "CountGlyph.h"
#include "GameMenu.h"
#include "GameView.h"
#include "PlayedGame.h"
#include "X11Harness.h"
#include "support/Play.h"
#include "support/SoundFixtures.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace boardpixels;
using namespace std::chrono_literals;
using board::MoveRecord;

namespace {

constexpr std::chrono::milliseconds kMovePace = 500ms;
// How far the sound server's timing of one cue's length may differ from
// another's.
constexpr std::chrono::milliseconds kCueTiming = 60ms;
// A cue may start up to half a second after its move (a later one is
// dropped), and on a busy machine one starts later than another: each cue is
// nearer its own drop than the drop before or after it.
constexpr std::chrono::milliseconds kCueNearItsDrop = kMovePace / 2;

// The board background between the images of columns 0 and 1.
const QPoint kBackground = kClientOrigin + play::kBackground;

}

class MovesOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstMoveJumpsAndIsHeard();
    void pickedUpMarbleReadiesTheSound_data();
    void pickedUpMarbleReadiesTheSound();
    void marbleGrabbedAgainAtOnceMoves();
    void illegalDropPutsTheMarbleBackSilently_data();
    void illegalDropPutsTheMarbleBackSilently();
    void abandonedDragPutsTheMarbleBackAtOnce_data();
    void abandonedDragPutsTheMarbleBackAtOnce();
    void tenMovesHalfASecondApartAreEachHeard();
    void soundSwitchedOffInTheMenuSilencesMoves();
    void wholeGameEndsWithOneMarbleInTheCentre();

private:
    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<PlayedGame> game_;
};

void MovesOnScreenTest::init()
{
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
    game_ = std::make_unique<PlayedGame>(*x11_);
    QCOMPARE(game_->shown(), game_->expected());
}

void MovesOnScreenTest::cleanup()
{
    game_.reset();
    x11_.reset();
}

void MovesOnScreenTest::firstMoveJumpsAndIsHeard()
{
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(game_->jump({10, 24}));
    const GameView afterFirstMove{QStringLiteral("  ooo  \n"
                                                 "  o.o  \n"
                                                 "ooo.ooo\n"
                                                 "ooooooo\n"
                                                 "ooooooo\n"
                                                 "  ooo  \n"
                                                 "  ooo  \n"),
                                  {17}};
    QCOMPARE(GameView::await(*x11_, afterFirstMove), afterFirstMove);
    QCOMPARE(CountGlyph::read(x11_->windowShot(), counterRect(17)).size(), 2);
    recorder.waitForSounds(1);
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().size() == 1, qPrintable(recorder.burstsText()));
}

void MovesOnScreenTest::pickedUpMarbleReadiesTheSound_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("held by the mouse") << false;
    QTest::newRow("picked up by keys") << true;
}

// A marble picked up readies the sound player, so that the first cue need not
// wait for it to load and connect: the sound server has the game among its
// clients while the marble is still held, before any cue.
void MovesOnScreenTest::pickedUpMarbleReadiesTheSound()
{
    QFETCH(bool, byKeys);
    QVERIFY(!soundServerHasTheGame());
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    if (byKeys) {
        // The first key shows the cursor on D4; D2 is picked up and jumps
        // down over D3.
        QVERIFY(x11_->activateWindow());
        QVERIFY(X11Harness::pressKeys(QStringLiteral("Up Up Up space")));
    } else {
        QVERIFY(x11_->dragAndHold(pointCentre(10), pointCentre(24)));
    }
    QVERIFY(QTest::qWaitFor(soundServerHasTheGame, 20000));
    QVERIFY(byKeys ? X11Harness::pressKeys(QStringLiteral("Down")) : x11_->release(pointCentre(24)));
    QVERIFY(game_->paper().jump({10, 24}));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(1);
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().size() == 1, qPrintable(recorder.burstsText()));
}

// A second press within the double-click time is still a press on the
// marble, and picks it up.
void MovesOnScreenTest::marbleGrabbedAgainAtOnceMoves()
{
    const board::MoveRecord move{10, 24};
    QVERIFY(game_->paper().jump(move));
    QVERIFY(x11_->clickThenDrag(pointCentre(move.source), pointCentre(move.target)));
    QCOMPARE(game_->shown(), game_->expected());
}

void MovesOnScreenTest::illegalDropPutsTheMarbleBackSilently_data()
{
    QTest::addColumn<QString>("movesBefore");
    QTest::addColumn<int>("source");
    QTest::addColumn<QPoint>("dropAt");
    QTest::newRow("diagonal jump over a marble") << QStringLiteral("10>24") << 22 << pointCentre(10);
    QTest::newRow("jump over an empty hole") << QStringLiteral("10>24") << 3 << pointCentre(17);
    QTest::newRow("one point") << QString() << 23 << pointCentre(24);
    QTest::newRow("three points") << QString() << 21 << pointCentre(24);
    QTest::newRow("onto a marble") << QString() << 9 << pointCentre(11);
    QTest::newRow("onto its own hole") << QString() << 10 << pointCentre(10);
    QTest::newRow("onto the background") << QString() << 10 << kBackground;
}

void MovesOnScreenTest::illegalDropPutsTheMarbleBackSilently()
{
    QFETCH(QString, movesBefore);
    QFETCH(int, source);
    QFETCH(QPoint, dropAt);
    const QList<MoveRecord> before = play::moves(movesBefore);
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(game_->jump(before));
    QCOMPARE(game_->shown(), game_->expected());

    QVERIFY(x11_->drag(pointCentre(source), dropAt));
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(before.size());
    QVERIFY(recorder.stop());
    // Only the moves before it are heard.
    QVERIFY2(recorder.bursts().size() == before.size(), qPrintable(recorder.burstsText()));
}

void MovesOnScreenTest::abandonedDragPutsTheMarbleBackAtOnce_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("cancelWithEsc");
    QTest::newRow("released outside the disc, in the window's corner") << QPoint(5, 5) << false;
    QTest::newRow("released outside the window") << QPoint(-60, 240) << false;
    QTest::newRow("released over the menu bar") << QPoint(200, 28) << false;
    QTest::newRow("cancelled with Esc over a hole it could jump into") << pointCentre(24) << true;
}

void MovesOnScreenTest::abandonedDragPutsTheMarbleBackAtOnce()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, cancelWithEsc);
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(x11_->dragAndHold(pointCentre(10), releaseAt));
    if (cancelWithEsc) {
        QVERIFY(X11Harness::pressKeysHoldingButton(QStringLiteral("Escape")));
        // Back while the button is still down.
        QCOMPARE(game_->shown(), game_->expected());
    }
    QVERIFY(x11_->release(releaseAt));
    // The pointer stays where the drag ended, off the board background.
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(recorder.stop());
    QVERIFY2(recorder.bursts().isEmpty(), qPrintable(recorder.burstsText()));

    // The marble is there again for the game, not only to the eye.
    QVERIFY(game_->jump({10, 24}));
    QCOMPARE(game_->shown(), game_->expected());
}

void MovesOnScreenTest::tenMovesHalfASecondApartAreEachHeard()
{
    const QList<MoveRecord> moves = play::kSolution.first(10);
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QElapsedTimer clock;
    clock.start();
    QList<std::chrono::milliseconds> drops;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        // Each drag starts on the beat, so that the drops come about the
        // same time apart.
        QTest::qWait(static_cast<int>(std::max<qint64>(0, i * kMovePace.count() - clock.elapsed())));
        QVERIFY(game_->jump(moves[i]));
        drops << std::chrono::milliseconds(clock.elapsed());
    }
    QCOMPARE(game_->shown(), game_->expected());
    recorder.waitForSounds(moves.size());
    QVERIFY(recorder.stop());

    const QList<AudioRecorder::Burst> bursts = recorder.bursts();
    const QByteArray heard = recorder.burstsText().toUtf8();
    QVERIFY2(bursts.size() == moves.size(), heard.constData());
    for (qsizetype i = 1; i < bursts.size(); ++i) {
        // Each cue follows its own drop, played from its start like the
        // first.
        const auto cueAfterCue = bursts[i].start - bursts[i - 1].start;
        QVERIFY2(std::chrono::abs(cueAfterCue - (drops[i] - drops[i - 1])) < kCueNearItsDrop, heard.constData());
        QVERIFY2(std::chrono::abs(bursts[i].length - bursts[0].length) <= kCueTiming, heard.constData());
    }
}

void MovesOnScreenTest::soundSwitchedOffInTheMenuSilencesMoves()
{
    QVERIFY(gamemenu::chooseByKeys(*x11_, gamemenu::Item::Sound));
    AudioRecorder silent;
    QVERIFY(silent.start());
    QVERIFY(game_->jump(play::kSolution[0]));
    QCOMPARE(game_->shown(), game_->expected());
    QVERIFY(silent.stop());
    QVERIFY2(silent.bursts().isEmpty(), qPrintable(silent.burstsText()));

    // Switched on again, the same kind of move is heard.
    QVERIFY(gamemenu::chooseByKeys(*x11_, gamemenu::Item::Sound));
    AudioRecorder heard;
    QVERIFY(heard.start());
    QVERIFY(game_->jump(play::kSolution[1]));
    QCOMPARE(game_->shown(), game_->expected());
    heard.waitForSounds(1);
    QVERIFY(heard.stop());
    QVERIFY2(heard.bursts().size() == 1, qPrintable(heard.burstsText()));
}

void MovesOnScreenTest::wholeGameEndsWithOneMarbleInTheCentre()
{
    // Each digit as the counter first drew it: every later count must draw
    // its digits alike, and no two digits alike, so that the drawings read
    // as the counts of the game on paper.
    QMap<QChar, CountGlyph> digits;
    for (const MoveRecord& move : play::kSolution) {
        QVERIFY(game_->jump(move));
        QCOMPARE(game_->shown(), game_->expected());
        const QString count = QString::number(game_->paper().marbles().count());
        const QList<CountGlyph> glyphs =
            CountGlyph::read(x11_->windowShot(), counterRect(game_->paper().counterPoint()));
        QString drawn = count + QLatin1Char('\n');
        for (const CountGlyph& glyph : glyphs)
            drawn += glyph.drawing();
        QVERIFY2(glyphs.size() == count.size(), qPrintable(drawn));
        for (qsizetype i = 0; i < count.size(); ++i) {
            for (auto digit = digits.cbegin(); digit != digits.cend(); ++digit)
                QVERIFY2(glyphs[i].sameCharacter(digit.value()) == (digit.key() == count[i]),
                         qPrintable(drawn + QStringLiteral("against ") + digit.key()));
            if (!digits.contains(count[i]))
                digits.insert(count[i], glyphs[i]);
        }
    }
    QCOMPARE(digits.size(), 10);
    QCOMPARE(GameView::of(x11_->windowShot()).board,
             QStringLiteral("  ...  \n"
                            "  ...  \n"
                            ".......\n"
                            "...o...\n"
                            ".......\n"
                            "  ...  \n"
                            "  ...  \n"));
}

QTEST_GUILESS_MAIN(MovesOnScreenTest)
#include "tstx_moves.moc"
