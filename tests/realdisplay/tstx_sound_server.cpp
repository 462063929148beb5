// The session's sound server, on which the tests of the drop cue rely: what
// is played to its default sink is recorded, and the recorder tells the
// sounds in it apart.
#include "AudioRecorder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class SoundServerTest : public QObject {
    Q_OBJECT
private slots:
    void recordsWhatIsPlayed_data();
    void recordsWhatIsPlayed();
};

void SoundServerTest::recordsWhatIsPlayed_data()
{
    QTest::addColumn<QStringList>("soxEffects");
    QTest::addColumn<int>("bursts");
    QTest::addColumn<int>("loudMilliseconds");
    // Each tone lasts 0.15 s and is followed by a pause; repeat n plays n
    // more.
    const QStringList tone{QStringLiteral("synth"), QStringLiteral("0.15"), QStringLiteral("sine"),
                           QStringLiteral("440"),   QStringLiteral("pad"),  QStringLiteral("0")};
    QTest::newRow("three tones 0.25 s apart")
        << tone + QStringList{QStringLiteral("0.25"), QStringLiteral("repeat"), QStringLiteral("2")} << 3 << 450;
    QTest::newRow("two tones 0.05 s apart are one sound")
        << tone + QStringList{QStringLiteral("0.05"), QStringLiteral("repeat"), QStringLiteral("1")} << 1 << 300;
    QTest::newRow("silence") << QStringList{QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("0.5")} << 0
                             << 0;
}

void SoundServerTest::recordsWhatIsPlayed()
{
    QFETCH(QStringList, soxEffects);
    QFETCH(int, bursts);
    QFETCH(int, loudMilliseconds);
    QTemporaryDir directory;
    const QString sound = directory.filePath(QStringLiteral("sound.wav"));
    QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                               QStringList{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                           QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                           QStringLiteral("16"), sound}
                                   + soxEffects),
             0);

    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QCOMPARE(QProcess::execute(QStringLiteral("paplay"), {sound}), 0);
    recorder.waitForSounds(bursts);
    QVERIFY(recorder.stop());

    QCOMPARE(recorder.bursts().size(), bursts);
    QVERIFY2(std::chrono::abs(recorder.loudTime() - std::chrono::milliseconds(loudMilliseconds)) <= 40ms,
             qPrintable(QString::number(recorder.loudTime().count())));
}

QTEST_GUILESS_MAIN(SoundServerTest)
#include "tstx_sound_server.moc"
