#include "sound/SoundService.h"
#include "support/SoundFixtures.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

QString dropWav()
{
    return qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/resources/Drop.wav");
}

constexpr int kSampleRate = 44100;
// Long enough for a loaded machine, where the recorder hands on what the
// sink played some time after it was played.
constexpr int kRecordingTimeout = 10000;

// What the null sink plays, recorded from the moment it is made.
class SinkRecording {
public:
    SinkRecording()
    {
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("-d"), QStringLiteral("velmora_test.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        // Cues only once the recording runs, so that none is missed.
        running_ = recorder_.waitForStarted()
            && QTest::qWaitFor([this] { return recorder_.bytesAvailable() > 0; }, kRecordingTimeout);
        clock_.start();
    }
    ~SinkRecording()
    {
        recorder_.terminate();
        recorder_.waitForFinished();
    }
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    bool isRunning() const { return running_; }

    // Until a sound at least as loud as level has lasted milliseconds.
    bool waitForSoundLasting(double level, int milliseconds)
    {
        return QTest::qWaitFor(
            [&] {
                bytes_ += recorder_.readAllStandardOutput();
                const QList<double> heard = samples();
                const auto onset = std::find_if(heard.cbegin(), heard.cend(),
                                                [level](double sample) { return std::abs(sample) >= level; });
                return onset != heard.cend() && heard.cend() - onset >= qsizetype(milliseconds) * kSampleRate / 1000;
            },
            kRecordingTimeout);
    }

    // What was played until now and for milliseconds after; empty if the
    // recorder never hands that much on, having lost its hold.
    QList<double> finish(int milliseconds)
    {
        const qint64 bytesWanted = (clock_.elapsed() + milliseconds) * kSampleRate / 1000 * 2;
        const bool complete = QTest::qWaitFor(
            [&] {
                bytes_ += recorder_.readAllStandardOutput();
                return bytes_.size() >= bytesWanted;
            },
            kRecordingTimeout);
        return complete ? samples() : QList<double>();
    }

private:
    QList<double> samples() const
    {
        QList<double> samples;
        for (qsizetype at = 0; at + 1 < bytes_.size(); at += 2)
            samples << qFromLittleEndian<qint16>(bytes_.constData() + at) / 32768.0;
        return samples;
    }

    QProcess recorder_;
    bool running_ = false;
    QElapsedTimer clock_;
    QByteArray bytes_;
};

}

// The sound service with the Linux player plugin, heard through a real
// sound server with a null sink, whose monitor is recorded.
class tst_sound_player : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void playsOnceSoundServerAppears();
    void playsEveryEncoding_data();
    void playsEveryEncoding();
    void newCueCutsOffTheOneStillPlaying();
    void newestCueWaitsForTheConnection();
    void readsTheFileAtEachCue();
    void badFilesLeaveTheServiceWorking();
    void playsAgainOnceSoundServerReturns();
    void getsReadyWithoutPlaying();

private:
    bool startSoundServer();
    // What the null sink played while cues ran and for milliseconds after,
    // or after a sound as loud as awaitedPeak, however late it comes; empty
    // when no recording could be made.
    static QList<double> record(const std::function<void()>& cues, int milliseconds, double awaitedPeak = 0.0);

    QTemporaryDir files_;
    QTemporaryDir serverHome_;
    QString socket_;
    std::unique_ptr<QProcess> server_;
};

void tst_sound_player::initTestCase()
{
    QVERIFY(files_.isValid());
    QVERIFY(serverHome_.isValid());
    // Every connection, the service's included, goes to the server that the
    // test starts and to no desktop's session server; until then there is
    // none.
    socket_ = serverHome_.filePath(QStringLiteral("native"));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket_));
    qputenv("PULSE_COOKIE", QFile::encodeName(serverHome_.filePath(QStringLiteral(".config/pulse/cookie"))));
}

void tst_sound_player::cleanupTestCase()
{
    if (server_) {
        server_->terminate();
        server_->waitForFinished();
    }
}

bool tst_sound_player::startSoundServer()
{
    if (server_)
        return true;
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return false;
    server_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), serverHome_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), serverHome_.path());
    server_->setProcessEnvironment(environment);
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->start(pulseaudio,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                    QStringLiteral("--high-priority=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=velmora_test norewinds=1"), QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
    QElapsedTimer waited;
    waited.start();
    while (!soundServerAnswers()) {
        if (waited.hasExpired(10000))
            return false;
        QTest::qWait(50);
    }
    return true;
}

QList<double> tst_sound_player::record(const std::function<void()>& cues, int milliseconds, double awaitedPeak)
{
    SinkRecording recording;
    if (!recording.isRunning())
        return {};
    cues();
    if (awaitedPeak > 0.0 && !recording.waitForSoundLasting(awaitedPeak, 0))
        qWarning("no sound as loud as %g came", awaitedPeak);
    return recording.finish(milliseconds);
}

void tst_sound_player::playsOnceSoundServerAppears()
{
    // A cue while no server runs is silent and must not keep later ones
    // from being heard.
    sound::playSoundAsync(dropWav());
    // The service's try leaves nothing to wait for; should it come only once
    // the server runs, the case is the easier, never failed.
    QTest::qWait(300);
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");

    const QList<double> recorded = record([] { sound::playSoundAsync(dropWav()); }, 1000, 0.5);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_player::playsEveryEncoding_data()
{
    addWaveEncodingRows();
}

void tst_sound_player::playsEveryEncoding()
{
    QFETCH(QStringList, soxOptions);
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");

    const QString path = files_.filePath(QStringLiteral("play ") + QString::fromLatin1(QTest::currentDataTag())
                                         + QStringLiteral(".wav"));
    makeToneWithSox(path, soxOptions, 0.3);
    const QList<double> recorded = record([&path] { sound::playSoundAsync(path); }, 700, 0.4);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.4 && peakOf(recorded) < 0.6, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_player::newCueCutsOffTheOneStillPlaying()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    const QString longTone = files_.filePath(QStringLiteral("long.wav"));
    makeToneWithSox(longTone, {QStringLiteral("-r"), QStringLiteral("44100")}, 3.0);

    SinkRecording recording;
    QVERIFY(recording.isRunning());
    sound::playSoundAsync(longTone);
    // Well into the long tone.
    QVERIFY(recording.waitForSoundLasting(0.2, 400));
    sound::playSoundAsync(dropWav());
    const QList<double> recorded = recording.finish(1400);

    QVERIFY(!recorded.isEmpty());
    const auto onset =
        std::find_if(recorded.cbegin(), recorded.cend(), [](double sample) { return std::abs(sample) > 0.2; });
    QVERIFY(onset != recorded.cend());
    // Held at full strength a while after it began, as only the long tone is...
    const double afterOnset = peakOf(recorded.mid(onset - recorded.cbegin() + 4410, 4410));
    QVERIFY2(afterOnset > 0.4, qPrintable(QString::number(afterOnset)));
    // ...which would still sound here if the second cue had not cut it off.
    const double lastHalfSecond = peakOf(recorded, recorded.size() - 22050);
    QVERIFY2(lastHalfSecond < 0.01, qPrintable(QString::number(lastHalfSecond)));
}

void tst_sound_player::newestCueWaitsForTheConnection()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    const QString longTone = files_.filePath(QStringLiteral("long for the connection.wav"));
    makeToneWithSox(longTone, {QStringLiteral("-r"), QStringLiteral("44100")}, 3.0);
    // The service's connection goes down with the server, so that the next
    // cue makes a new one, and the cue after it comes while it is made.
    QVERIFY(!record([] { sound::playSoundAsync(dropWav()); }, 300).isEmpty());
    server_->terminate();
    QVERIFY(server_->waitForFinished());
    server_.reset();
    QTest::qWait(300);
    QVERIFY(startSoundServer());

    const QList<double> recorded = record(
        [&longTone] {
            sound::playSoundAsync(longTone);
            sound::playSoundAsync(dropWav());
        },
        1500);

    QVERIFY(!recorded.isEmpty());
    // The drop, louder than the long tone, is heard...
    QVERIFY2(peakOf(recorded) > 0.55, qPrintable(QString::number(peakOf(recorded))));
    // ...and the long tone, which would still sound here, is not.
    const double lastHalfSecond = peakOf(recorded, recorded.size() - 22050);
    QVERIFY2(lastHalfSecond < 0.01, qPrintable(QString::number(lastHalfSecond)));
}

void tst_sound_player::readsTheFileAtEachCue()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    const QString path = files_.filePath(QStringLiteral("changing/Drop.wav"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    auto heardFromCue = [this, &path](double awaitedPeak) {
        const QList<double> recorded = record([&path] { sound::playSoundAsync(path); }, 1000, awaitedPeak);
        return recorded.isEmpty() ? -1.0 : peakOf(recorded);
    };

    QCOMPARE(heardFromCue(0.0), 0.0);
    QVERIFY(QFile::copy(dropWav(), path));
    QVERIFY(heardFromCue(0.5) > 0.5);
    QVERIFY(QFile::remove(path));
    makeToneWithSox(path, {}, 0.2, 0.0);
    QCOMPARE(heardFromCue(0.0), 0.0);
    QVERIFY(QFile::remove(path));
    QCOMPARE(heardFromCue(0.0), 0.0);
}

void tst_sound_player::badFilesLeaveTheServiceWorking()
{
    const QString huge = files_.filePath(QStringLiteral("huge-cue.wav"));
    QVERIFY(writeSparseWave(huge, 1024 * kMiB, 44100, 2));
    const QString fifo = files_.filePath(QStringLiteral("cue-fifo.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString random = files_.filePath(QStringLiteral("cue-random.wav"));
    writeFile(random, QByteArray(4096, '\x5a'));
    auto cues = [&] {
        for (const QString& bad :
             {huge, fifo, random, files_.path(), files_.filePath(QStringLiteral("missing.wav")), huge})
            sound::playSoundAsync(bad);
        sound::playSoundAsync(dropWav());
    };
    if (!startSoundServer()) {
        cues();
        QSKIP("needs pulseaudio, parec and pactl to hear the last cue");
    }

    const QList<double> recorded = record(cues, 1000, 0.5);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_player::playsAgainOnceSoundServerReturns()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    // The service's connection to the server goes down with it.
    QVERIFY(!record([] { sound::playSoundAsync(dropWav()); }, 500, 0.5).isEmpty());
    server_->terminate();
    QVERIFY(server_->waitForFinished());
    server_.reset();
    sound::playSoundAsync(dropWav());
    // As at the start: nothing to wait for, and only easier if late.
    QTest::qWait(300);

    QVERIFY(startSoundServer());
    const QList<double> recorded = record([] { sound::playSoundAsync(dropWav()); }, 1000, 0.5);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

// Made ready for a cue that is about to come, the service connects to a
// server it has no connection to, and plays nothing.
void tst_sound_player::getsReadyWithoutPlaying()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    // The service's connection goes down with the server, and a new server
    // has none of it.
    server_->terminate();
    QVERIFY(server_->waitForFinished());
    server_.reset();
    QVERIFY(startSoundServer());
    QVERIFY(!soundServerHasTheGame());

    const QList<double> recorded = record(
        [] {
            sound::prepareForSound();
            QVERIFY(QTest::qWaitFor(soundServerHasTheGame, kRecordingTimeout));
        },
        300);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) < 0.01, qPrintable(QString::number(peakOf(recorded))));
}

QTEST_GUILESS_MAIN(tst_sound_player)
#include "tst_sound_player.moc"
