// A game played by keyboard alone with the screen reader Orca running, as a
// blind player plays it: what Orca says at the start, at each cursor step,
// jump, undo, redo and refused jump, at each key that changes nothing, for
// held keys, and at the end of the game.
#include "SpeechLog.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using board::MoveRecord;

namespace {

QString holeName(int point)
{
    return QStringLiteral("%1%2").arg(QChar(u'A' + point % 7)).arg(point / 7 + 1);
}

}

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gameByKeyboardIsToldToItsEnd();

private:
    // Presses one key and waits until Orca has said what it should.
    // Walks the cursor from where it stands to point, hearing each hole.
    [[nodiscard]] bool walkTo(int point);
    // The move's news, and the end of the game when it ends it.
    [[nodiscard]] bool jump(MoveRecord move, const QString& news, const QString& end = QString());

    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<SpeechLog> speech_;
    int cursor_ = 24;
};

void ScreenReaderTest::init()
{
    speech_ = std::make_unique<SpeechLog>();
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
}

void ScreenReaderTest::cleanup()
{
    // What Orca said, for the record of the run.
    qInfo().noquote() << "Orca said:\n  " << speech_->lines().join(QStringLiteral("\n  "));
    x11_.reset();
    speech_.reset();
}

bool ScreenReaderTest::walkTo(int point)
{
    for (const QString& arrow : play::arrowsBetween(cursor_, point)) {
        cursor_ += arrow == QLatin1String("Up") ? -7
            : arrow == QLatin1String("Down")    ? 7
            : arrow == QLatin1String("Left")    ? -1
                                                : 1;
        if (!speech_->keyThenHear(arrow, holeName(cursor_) + QStringLiteral(", ")))
            return false;
    }
    return true;
}

bool ScreenReaderTest::jump(MoveRecord move, const QString& news, const QString& end)
{
    if (!walkTo(move.source)
        || !speech_->keyThenHear(QStringLiteral("space"), holeName(move.source) + QStringLiteral(", marble, picked up"))
        || !speech_->keyThenHear(play::arrowOf(move), news) || (!end.isEmpty() && !speech_->waitFor(end)))
        return false;
    cursor_ = move.target;
    // The news first, then the reader's focus on the hole the marble came
    // to, as a player hears it before the next key.
    return speech_->waitFor(holeName(move.target) + QStringLiteral(", marble"));
}

void ScreenReaderTest::gameByKeyboardIsToldToItsEnd()
{
    // The window, the board at a glance with its count, said once, and the
    // cursor's hole.
    QVERIFY(speech_->waitFor(QStringLiteral("Velmora frame")));
    QVERIFY(speech_->waitFor(QStringLiteral("32 marbles, centre empty")));
    QVERIFY(speech_->waitFor(QStringLiteral("D4, empty")));
    QVERIFY2(speech_->lines().filter(QStringLiteral("32 marbles")).size() == 1,
             qPrintable(speech_->lines().join(QStringLiteral(" | "))));

    // The first key shows the cursor and reads its hole; the next one moves
    // it. Keys that change nothing say why.
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("D4, empty")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("space"), QStringLiteral("No marble on D4 to pick up")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+z"), QStringLiteral("Nothing to take back")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("D3, marble")));
    cursor_ = 17;

    QVERIFY(jump({10, 24}, QStringLiteral("D2 over D3 to D4, 31 marbles left")));
    QVERIFY(jump({15, 17}, QStringLiteral("B3 over C3 to D3, 30 marbles left")));
    // The cursor's hole, which the undo and the redo change, is read again.
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+z"),
                                 QStringLiteral("Taken back: B3 over C3 to D3, 31 marbles left")));
    QVERIFY(speech_->waitFor(QStringLiteral("D3, empty")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+y"),
                                 QStringLiteral("Made again: B3 over C3 to D3, 30 marbles left")));
    QVERIFY(speech_->waitFor(QStringLiteral("D3, marble")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+y"), QStringLiteral("Nothing to make again")));
    // A pick-up that the undo drops is told.
    QVERIFY(speech_->keyThenHear(QStringLiteral("space"), QStringLiteral("D3, marble, picked up")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+z"),
                                 QStringLiteral("Taken back: B3 over C3 to D3, 31 marbles left")));
    QVERIFY(speech_->waitFor(QStringLiteral("Marble put down")));
    QVERIFY(speech_->waitFor(QStringLiteral("D3, empty")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+y"),
                                 QStringLiteral("Made again: B3 over C3 to D3, 30 marbles left")));
    QVERIFY(speech_->waitFor(QStringLiteral("D3, marble")));

    // A jump over the hole emptied by the first move is refused, and says why.
    QVERIFY(speech_->keyThenHear(QStringLiteral("space"), QStringLiteral("D3, marble, picked up")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("No jump up from D3 to D1: D1 is not empty")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("D3, marble")));

    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->waitFor(QStringLiteral("About")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Instructions")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("New-Game")));
    // Redo has nothing to make again and is passed over.
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Undo")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Sound check box checked")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("Game")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("D3, marble")));

    // Held keys act once: Space held picks up and stays picked up, the
    // arrow held jumps once and walks no further.
    const MoveRecord held = play::kSolution[2];
    QVERIFY(walkTo(held.source));
    QVERIFY(X11Harness::holdKey(QStringLiteral("space")));
    QVERIFY(speech_->waitFor(holeName(held.source) + QStringLiteral(", marble, picked up")));
    QVERIFY(X11Harness::holdKey(play::arrowOf(held)));
    QVERIFY(speech_->waitFor(QStringLiteral("C1 over C2 to C3, 29 marbles left")));
    cursor_ = held.target;

    const QList<MoveRecord> rest = play::kSolution.mid(3);
    for (qsizetype index = 0; index < rest.size(); ++index) {
        const MoveRecord move = rest[index];
        const int left = 28 - static_cast<int>(index);
        const QString made =
            QStringLiteral("%1 over %2 to %3")
                .arg(holeName(move.source), holeName((move.source + move.target) / 2), holeName(move.target));
        // The last jump's news goes on with the end of the game, which says
        // the count.
        const QString news = left == 1 ? made : made + QStringLiteral(", %1 marbles left").arg(left);
        const QString end = left == 1 ? QStringLiteral("One marble left, in the centre") : QString();
        QVERIFY2(jump(move, news, end), qPrintable(QStringLiteral("move %1").arg(index + 4)));
    }

    // Back from a box, the board says how the game ended.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("i"), QStringLiteral("OK")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Return"), QStringLiteral("One marble left, in the centre")));
    QVERIFY(speech_->waitFor(QStringLiteral("D4, marble")));

    // A new game from the menu: its news, and the count once, in the
    // board's name as the focus comes back to it. The board speaks as soon
    // as Qt makes the window active again, which can be before the window
    // manager has given it back the keyboard; the player's keys wait for it.
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("n"), QStringLiteral("New game")));
    QVERIFY2(speech_->lines().filter(QStringLiteral("32 marbles")).size() == 2,
             qPrintable(speech_->lines().join(QStringLiteral(" | "))));

    // All of it plain speech: a reader that read the news as an object
    // would start with the object's kind.
    const QStringList named = speech_->lines().filter(QRegularExpression(QStringLiteral("^notification")));
    QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(ScreenReaderTest)
#include "tstx_screen_reader.moc"
