// The game told by Orca on a German desktop (the session's LANG is de_DE,
// VELMORA_TEST_LANGUAGE): Orca's own words and the game's news of a move,
// its undo and redo, a refusal and the menu in German, through a
// speech-dispatcher voice of that language.
#include "SpeechLog.h"
#include "X11Harness.h"

#include <QTest>
#include <memory>

class ScreenReaderInGermanTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void movesAndMenuAreToldInGerman();

private:
    // Presses one key and waits until Orca has said what it should.

    std::unique_ptr<X11Harness> x11_;
    std::unique_ptr<SpeechLog> speech_;
};

void ScreenReaderInGermanTest::init()
{
    QVERIFY2(qEnvironmentVariable("LANG").startsWith(QLatin1String("de_DE")), "the session is not German");
    speech_ = std::make_unique<SpeechLog>();
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
}

void ScreenReaderInGermanTest::cleanup()
{
    // What Orca said, for the record of the run.
    qInfo().noquote() << "Orca said:\n  " << speech_->lines().join(QStringLiteral("\n  "));
    x11_.reset();
    speech_.reset();
}

void ScreenReaderInGermanTest::movesAndMenuAreToldInGerman()
{
    // Orca names the window's kind in German: a frame is a Rahmen.
    QVERIFY(speech_->waitFor(QStringLiteral("Velmora Rahmen")));

    // The board at a glance, in German's plural.
    QVERIFY(speech_->waitFor(QStringLiteral("32 Murmeln, Mitte leer")));

    // The first key shows the cursor on D4, the next two walk it to D2.
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Up")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("D3, Murmel")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Up"), QStringLiteral("D2, Murmel")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("space"), QStringLiteral("D2, Murmel, aufgenommen")));
    // A jump, taken back and made again, each one sentence with its count.
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("D2 über D3 nach D4, noch 31 Murmeln")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+z"),
                                 QStringLiteral("Zurückgenommen: D2 über D3 nach D4, noch 32 Murmeln")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("ctrl+y"),
                                 QStringLiteral("Wiederholt: D2 über D3 nach D4, noch 31 Murmeln")));

    // A jump refused, and why: the marble on D4 cannot jump up over the
    // emptied D3.
    QVERIFY(speech_->keyThenHear(QStringLiteral("space"), QStringLiteral("D4, Murmel, aufgenommen")));
    QVERIFY(speech_->keyThenHear(
        QStringLiteral("Up"),
        QStringLiteral("Kein Sprung nach oben von D4 nach D2: Auf D3 liegt keine Murmel zum Überspringen")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("D4, Murmel")));

    // The Game menu by German's access key, Alt held as a hand holds it.
    QVERIFY(X11Harness::pressKeyHolding(QStringLiteral("alt"), QStringLiteral("s")));
    QVERIFY(speech_->waitFor(QStringLiteral("Über")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Anleitung")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Down"), QStringLiteral("Neues Spiel")));
    QVERIFY(speech_->keyThenHear(QStringLiteral("Escape"), QStringLiteral("Spiel")));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
}

QTEST_GUILESS_MAIN(ScreenReaderInGermanTest)
#include "tstx_screen_reader_in_german.moc"
