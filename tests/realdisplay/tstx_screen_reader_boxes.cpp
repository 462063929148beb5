// The Game menu and the two boxes by keyboard alone with the screen reader
// Orca running, as a blind player meets them: what Orca says when the menu
// opens and as the keys move in the menu bar, the About box's links reached
// by Tab and opened by Return and Space but not by Orca's Insert+Space, and
// the way back to the board.
#include "RecordingOpener.h"
#include "SpeechLog.h"
#include "X11Harness.h"

#include <QTest>
#include <memory>

namespace {

const QString kWebLink = QStringLiteral(VELMORA_WEB_ADDRESS " link");
const QString kMailLink = QStringLiteral(VELMORA_EMAIL_ADDRESS " link");

}

class ScreenReaderBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuAndBoxesAreToldByKeyboard();

private:
    // Presses keys and waits until Orca has said what it should.
    // Alt+G, Alt held as a hand holds it: a quick Alt+G reaches Orca as Alt
    // alone, which closes the menu again at once.
    [[nodiscard]] bool backOnTheBoard();

    RecordingOpener desktop_;
    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<SpeechLog> speech_;
};

void ScreenReaderBoxesTest::init()
{
    QVERIFY(desktop_.create());
    speech_ = std::make_unique<SpeechLog>();
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start(X11Harness::programPath(), desktop_.environment()));
}

void ScreenReaderBoxesTest::cleanup()
{
    // What Orca said, for the record of the run.
    qInfo().noquote() << "Orca said:\n  " << speech_->lines().join(QStringLiteral("\n  "));
    x11_.reset();
    speech_.reset();
    desktop_.clear();
}

bool ScreenReaderBoxesTest::backOnTheBoard()
{
    return speech_->waitFor(QStringLiteral("D4, empty"));
}

void ScreenReaderBoxesTest::menuAndBoxesAreToldByKeyboard()
{
    QVERIFY(speech_->waitFor(QStringLiteral("Velmora frame")));
    QVERIFY(backOnTheBoard());

    // The menu says its name as it opens, with the item it opened on.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->waitFor(QStringLiteral("About")));
    QVERIFY(speech_->waitFor(QStringLiteral("Game menu")));
    // Right and Left find no other menu to stop at and say nothing, and Down
    // goes on in the menu still open; on the right spacer Down would find
    // no item to say.
    qsizetype heard = speech_->lines().size();
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Right")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Instructions")));
    QCOMPARE(speech_->lines().mid(heard), QStringList{QStringLiteral("Instructions.")});
    heard = speech_->lines().size();
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Left")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("About")));
    // Back on the first item, the menu's name is not said again.
    QCOMPARE(speech_->lines().mid(heard), QStringList{QStringLiteral("About.")});
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("Game")));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(backOnTheBoard());

    // The About box: OK first, then Tab round the links and back.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->waitFor(QStringLiteral("Game menu")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Return"), QStringLiteral("Velmora dialog Velmora Version 1.0.1")));
    QVERIFY(speech_->waitFor(QStringLiteral("OK push button")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Tab"), kWebLink));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Tab"), kMailLink));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Tab"), QStringLiteral("OK push button")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("shift+Tab"), kMailLink));
    QVERIFY(speech_->keyThenHear(QStringLiteral("shift+Tab"), kWebLink));

    // Insert+Space is Orca's own command, which the link leaves to Orca:
    // Orca's preferences open on their General page, Escape closes them, and
    // the pages opened, counted below, are only those of Return and Space.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("Insert"), QStringLiteral("space")));
    QVERIFY(speech_->waitFor(QStringLiteral("General page tab")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), kWebLink));

    // Return opens the web page and leaves the box open on its link; Space,
    // held long enough for the X server to repeat it many times, opens the
    // e-mail address once.
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Return")));
    QVERIFY(QTest::qWaitFor([this] { return !desktop_.opened().isEmpty(); }, 20'000));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Tab"), kMailLink));
    QVERIFY(X11Harness::holdKey(QStringLiteral("space")));
    QVERIFY(QTest::qWaitFor([this] { return desktop_.opened().size() >= 2; }, 20'000));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("Velmora frame")));
    QVERIFY(backOnTheBoard());
    // By the time the box has closed, a second opening from either key, or
    // from the held key's repeats, would have come too.
    QCOMPARE(desktop_.opened(),
             (QStringList{QStringLiteral("[" VELMORA_WEB_ADDRESS "]"),
                          QStringLiteral("[mailto:" VELMORA_EMAIL_ADDRESS "]")}));

    // The Instructions box, its text and its one button, and back.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("g")));
    QVERIFY(speech_->waitFor(QStringLiteral("Game menu")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("i"), QStringLiteral("Velmora playing instructions")));
    QVERIFY(speech_->waitFor(QStringLiteral("OK push button")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("Velmora frame")));
    QVERIFY(backOnTheBoard());
}

QTEST_GUILESS_MAIN(ScreenReaderBoxesTest)
#include "tstx_screen_reader_boxes.moc"
