#include "platform/SoundService.h"
#include "platform/WaveDecoder.h"
#include "support/SoundFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using platform::WaveDecoder;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A sine at half of full scale; outputOptions give the file's type and
// encoding as sox spells them.
void makeToneWithSox(const QString& path, const QStringList& outputOptions, double seconds, double volume = 0.5)
{
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    QVERIFY2(!sox.isEmpty(), "sox makes the test's wave files");
    QProcess process;
    process.start(sox, QStringList {QStringLiteral("-D"), QStringLiteral("-n")} + outputOptions
            + QStringList {path, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                QStringLiteral("440"), QStringLiteral("vol"), QString::number(volume)});
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

// The wFormatTag of a file whose 'fmt ' chunk comes first, as sox writes it.
quint16 formatTag(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(22);
    return header.size() == 22 ? qFromLittleEndian<quint16>(header.constData() + 20) : 0;
}

// Pulls the whole stream in pieces of the size a sound server asks for.
QList<double> decodeAll(WaveDecoder& decoder)
{
    QList<double> samples;
    QByteArray piece(3528, '\0');
    for (qint64 got; (got = decoder.read(piece.data(), piece.size())) > 0;) {
        for (qint64 at = 0; at < got; at += qint64(sizeof(float))) {
            float sample;
            std::memcpy(&sample, piece.constData() + at, sizeof sample);
            samples << sample;
        }
    }
    return samples;
}

double peakOf(const QList<double>& samples, qsizetype from = 0)
{
    double peak = 0;
    for (qsizetype at = std::max<qsizetype>(from, 0); at < samples.size(); ++at)
        peak = std::max(peak, std::abs(samples[at]));
    return peak;
}

qint64 peakResidentBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

QString dropWav()
{
    return qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/resources/Drop.wav");
}

}

class tst_sound_service : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void decodesEveryEncoding_data();
    void decodesEveryEncoding();
    void findsNothingToPlay_data();
    void findsNothingToPlay();
    void streamsHugeFileInLittleMemory();
    void routesCuesToTheReplacement();

    void playsOnceSoundServerAppears();
    void playsEveryEncoding_data();
    void playsEveryEncoding();
    void newCueCutsOffTheOneStillPlaying();
    void readsTheFileAtEachCue();
    void badFilesLeaveTheServiceWorking();
    void playsAgainOnceSoundServerReturns();

private:
    bool startSoundServer();
    // What the null sink played while cues ran and for milliseconds after;
    // empty when no recording could be made.
    static QList<double> record(const std::function<void()>& cues, int milliseconds);

    QTemporaryDir m_files;
    QTemporaryDir m_serverHome;
    QString m_socket;
    std::unique_ptr<QProcess> m_server;
};

void tst_sound_service::initTestCase()
{
    QVERIFY(m_files.isValid());
    QVERIFY(m_serverHome.isValid());
    // Every connection, the service's included, goes to the server that the
    // test starts and to no desktop's session server; until then there is
    // none.
    m_socket = m_serverHome.filePath(QStringLiteral("native"));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_socket));
    qputenv("PULSE_COOKIE", QFile::encodeName(m_serverHome.filePath(QStringLiteral(".config/pulse/cookie"))));
}

void tst_sound_service::cleanupTestCase()
{
    if (m_server) {
        m_server->terminate();
        m_server->waitForFinished();
    }
}

void tst_sound_service::decodesEveryEncoding_data()
{
    QTest::addColumn<QStringList>("soxOptions");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<quint16>("formatTag");

    auto row = [](const char* name, const QString& options, int sampleRate, int channels, quint16 tag) {
        QTest::newRow(name) << (options.split(u' ') + QStringList {QStringLiteral("-r"), QString::number(sampleRate),
                                       QStringLiteral("-c"), QString::number(channels)})
                            << sampleRate << channels << tag;
    };
    row("PCM 8-bit", QStringLiteral("-t wavpcm -e unsigned-integer -b 8"), 8000, 1, 0x0001);
    row("PCM 16-bit", QStringLiteral("-t wavpcm -e signed-integer -b 16"), 44100, 2, 0x0001);
    row("PCM 24-bit", QStringLiteral("-t wavpcm -e signed-integer -b 24"), 48000, 1, 0x0001);
    row("PCM 32-bit", QStringLiteral("-t wavpcm -e signed-integer -b 32"), 96000, 2, 0x0001);
    row("float 32-bit", QStringLiteral("-t wavpcm -e floating-point -b 32"), 22050, 1, 0x0003);
    row("float 64-bit", QStringLiteral("-t wavpcm -e floating-point -b 64"), 44100, 2, 0x0003);
    row("WAVE_FORMAT_EXTENSIBLE", QStringLiteral("-t wav -e signed-integer -b 24"), 96000, 2, 0xFFFE);
    row("u-law", QStringLiteral("-t wav -e u-law"), 8000, 1, 0x0007);
    row("A-law", QStringLiteral("-t wav -e a-law"), 16000, 2, 0x0006);
    row("IMA ADPCM", QStringLiteral("-t wav -e ima-adpcm"), 11025, 1, 0x0011);
    row("MS ADPCM", QStringLiteral("-t wav -e ms-adpcm"), 32000, 2, 0x0002);
    row("GSM 6.10", QStringLiteral("-t wav -e gsm-full-rate"), 8000, 1, 0x0031);
}

void tst_sound_service::decodesEveryEncoding()
{
    QFETCH(QStringList, soxOptions);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(quint16, formatTag);

    const QString path = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav"));
    // A second spans several of the decoder's chunks at every rate.
    makeToneWithSox(path, soxOptions, 1.0);
    QCOMPARE(::formatTag(path), formatTag);

    const std::unique_ptr<WaveDecoder> decoder = WaveDecoder::open(path);
    QVERIFY(decoder);
    QCOMPARE(decoder->sampleRate(), sampleRate);
    QCOMPARE(decoder->channelCount(), channels);
    const qint64 announced = decoder->bytesAvailable();

    const QList<double> samples = decodeAll(*decoder);
    QCOMPARE(samples.size() * qint64(sizeof(float)), announced);
    QVERIFY(decoder->atEnd());
    // Block codecs round the length up to whole blocks.
    const qint64 frames = samples.size() / channels;
    QVERIFY2(frames >= sampleRate && frames < sampleRate + 1100, qPrintable(QString::number(frames)));
    // Within the tone: GSM overshoots where it stops dead.
    const double peak = peakOf(samples.first(sampleRate * channels));
    QVERIFY2(peak > 0.4 && peak < 0.6, qPrintable(QString::number(peak)));
}

void tst_sound_service::findsNothingToPlay_data()
{
    QTest::addColumn<QString>("path");

    const QString valid = m_files.filePath(QStringLiteral("valid.wav"));
    makeToneWithSox(valid, {}, 0.2);
    QFile validFile(valid);
    QVERIFY(validFile.open(QIODevice::ReadOnly));
    const QByteArray validBytes = validFile.readAll();

    QTest::newRow("missing") << m_files.filePath(QStringLiteral("missing.wav"));

    const QString empty = m_files.filePath(QStringLiteral("empty.wav"));
    writeFile(empty, {});
    QTest::newRow("empty") << empty;

    const QString truncated = m_files.filePath(QStringLiteral("truncated.wav"));
    writeFile(truncated, validBytes.left(30));
    QTest::newRow("truncated header") << truncated;

    const QString noAudio = m_files.filePath(QStringLiteral("no-audio.wav"));
    writeFile(noAudio, pcmWaveHeader(0, 44100, 1));
    QTest::newRow("header without audio") << noAudio;

    const QString random = m_files.filePath(QStringLiteral("random.wav"));
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator generator(20260101);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(random, noise);
    QTest::newRow("random bytes") << random;

    const QString zeros = m_files.filePath(QStringLiteral("zeros.wav"));
    QFile zerosFile(zeros);
    QVERIFY(zerosFile.open(QIODevice::WriteOnly) && zerosFile.resize(100 * kMiB));
    QTest::newRow("100 MB of zeros") << zeros;

    const QString aiff = m_files.filePath(QStringLiteral("aiff.wav"));
    makeToneWithSox(aiff, {QStringLiteral("-t"), QStringLiteral("aiff")}, 0.2);
    QTest::newRow("not a wave file") << aiff;

    const QString directory = m_files.filePath(QStringLiteral("directory/Drop.wav"));
    QVERIFY(QDir().mkpath(directory));
    QTest::newRow("directory") << directory;

    const QString fifo = m_files.filePath(QStringLiteral("fifo.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QTest::newRow("FIFO without a writer") << fifo;

    QTest::newRow("device") << QStringLiteral("/dev/zero");

    const QString unreadable = m_files.filePath(QStringLiteral("unreadable.wav"));
    QVERIFY(QFile::copy(valid, unreadable));
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    QTest::newRow("no read permission") << unreadable;
}

void tst_sound_service::findsNothingToPlay()
{
    QFETCH(QString, path);

    if (QByteArrayView(QTest::currentDataTag()) == "no read permission") {
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions say");
    }
    QVERIFY(!WaveDecoder::open(path));
}

void tst_sound_service::streamsHugeFileInLittleMemory()
{
    const QString path = m_files.filePath(QStringLiteral("huge.wav"));
    QVERIFY(writeSparseWave(path, 1024 * kMiB, 44100, 2));
    const qint64 residentBefore = peakResidentBytes();

    const std::unique_ptr<WaveDecoder> decoder = WaveDecoder::open(path);
    QVERIFY(decoder);
    QCOMPARE(decoder->bytesAvailable(), 2 * 1024 * kMiB); // float samples take twice the room
    // Ten seconds of audio, as the sound server would pull it.
    QByteArray piece(3528, '\0');
    qint64 pulled = 0;
    while (pulled < 10 * 44100 * 8)
        pulled += decoder->read(piece.data(), piece.size());
    QCOMPARE(decoder->bytesAvailable(), 2 * 1024 * kMiB - pulled);

    QVERIFY2(peakResidentBytes() - residentBefore < 32 * kMiB, "the decoder holds more than a chunk");
}

void tst_sound_service::routesCuesToTheReplacement()
{
    QStringList asked;
    platform::replaceSoundServiceForTesting([&asked](const QString& path) { asked << path; });
    platform::playSoundAsync(QStringLiteral("/first/Drop.wav"));
    platform::playSoundAsync(QStringLiteral("/second/Drop.wav"));
    QCOMPARE(asked, (QStringList {QStringLiteral("/first/Drop.wav"), QStringLiteral("/second/Drop.wav")}));

    platform::replaceSoundServiceForTesting({});
    platform::playSoundAsync(m_files.filePath(QStringLiteral("missing.wav")));
    QCOMPARE(asked.size(), 2);
}

// The rest hear the service through a real sound server with a null sink,
// whose monitor is recorded.

bool tst_sound_service::startSoundServer()
{
    if (m_server)
        return true;
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return false;
    m_server = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_serverHome.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_serverHome.path());
    m_server->setProcessEnvironment(environment);
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                                    QStringLiteral("--high-priority=no"), QStringLiteral("--log-level=error"),
                                    QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=velmora_test norewinds=1"),
                                    QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    QElapsedTimer waited;
    waited.start();
    while (!soundServerAnswers()) {
        if (waited.hasExpired(10000))
            return false;
        QTest::qWait(50);
    }
    return true;
}

QList<double> tst_sound_service::record(const std::function<void()>& cues, int milliseconds)
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("velmora_test.monitor"), QStringLiteral("--raw"),
                                                QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    // Cues only once the recording runs, so that none is missed.
    if (!recorder.waitForStarted() || !QTest::qWaitFor([&recorder] { return recorder.bytesAvailable() > 0; }, 5000))
        return {};
    cues();
    QTest::qWait(milliseconds);
    recorder.terminate();
    recorder.waitForFinished();
    const QByteArray bytes = recorder.readAllStandardOutput();
    QList<double> samples;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        samples << qFromLittleEndian<qint16>(bytes.constData() + at) / 32768.0;
    // Shorter than asked means the recorder lost its hold; such a recording
    // proves nothing either way.
    return samples.size() >= milliseconds * 44 ? samples : QList<double> {};
}

void tst_sound_service::playsOnceSoundServerAppears()
{
    // A cue while no server runs is silent and must not keep later ones
    // from being heard.
    platform::playSoundAsync(dropWav());
    QTest::qWait(300);
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");

    const QList<double> recorded = record([] { platform::playSoundAsync(dropWav()); }, 1000);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_service::playsEveryEncoding_data()
{
    decodesEveryEncoding_data();
}

void tst_sound_service::playsEveryEncoding()
{
    QFETCH(QStringList, soxOptions);
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");

    const QString path = m_files.filePath(QStringLiteral("play ") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav"));
    makeToneWithSox(path, soxOptions, 0.3);
    const QList<double> recorded = record([&path] { platform::playSoundAsync(path); }, 700);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.4 && peakOf(recorded) < 0.6, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_service::newCueCutsOffTheOneStillPlaying()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    const QString longTone = m_files.filePath(QStringLiteral("long.wav"));
    makeToneWithSox(longTone, {QStringLiteral("-r"), QStringLiteral("44100")}, 3.0);

    const QList<double> recorded = record([&longTone] {
        platform::playSoundAsync(longTone);
        QTest::qWait(400);
        platform::playSoundAsync(dropWav());
    }, 1400);

    QVERIFY(!recorded.isEmpty());
    const auto onset = std::find_if(recorded.cbegin(), recorded.cend(), [](double sample) { return std::abs(sample) > 0.2; });
    QVERIFY(onset != recorded.cend());
    // Held at full strength a while after it began, as only the long tone is...
    const double afterOnset = peakOf(recorded.mid(onset - recorded.cbegin() + 4410, 4410));
    QVERIFY2(afterOnset > 0.4, qPrintable(QString::number(afterOnset)));
    // ...which would still sound here if the second cue had not cut it off.
    const double lastHalfSecond = peakOf(recorded, recorded.size() - 22050);
    QVERIFY2(lastHalfSecond < 0.01, qPrintable(QString::number(lastHalfSecond)));
}

void tst_sound_service::readsTheFileAtEachCue()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    const QString path = m_files.filePath(QStringLiteral("changing/Drop.wav"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    auto heardFromCue = [this, &path] {
        const QList<double> recorded = record([&path] { platform::playSoundAsync(path); }, 1000);
        return recorded.isEmpty() ? -1.0 : peakOf(recorded);
    };

    QCOMPARE(heardFromCue(), 0.0);
    QVERIFY(QFile::copy(dropWav(), path));
    QVERIFY(heardFromCue() > 0.5);
    QVERIFY(QFile::remove(path));
    makeToneWithSox(path, {}, 0.2, 0.0);
    QCOMPARE(heardFromCue(), 0.0);
    QVERIFY(QFile::remove(path));
    QCOMPARE(heardFromCue(), 0.0);
}

void tst_sound_service::badFilesLeaveTheServiceWorking()
{
    const QString huge = m_files.filePath(QStringLiteral("huge-cue.wav"));
    QVERIFY(writeSparseWave(huge, 1024 * kMiB, 44100, 2));
    const QString fifo = m_files.filePath(QStringLiteral("cue-fifo.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString random = m_files.filePath(QStringLiteral("cue-random.wav"));
    writeFile(random, QByteArray(4096, '\x5a'));
    auto cues = [&] {
        for (const QString& bad : {huge, fifo, random, m_files.path(), m_files.filePath(QStringLiteral("missing.wav")), huge})
            platform::playSoundAsync(bad);
        platform::playSoundAsync(dropWav());
    };
    if (!startSoundServer()) {
        cues();
        QSKIP("needs pulseaudio, parec and pactl to hear the last cue");
    }

    const QList<double> recorded = record(cues, 1000);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

void tst_sound_service::playsAgainOnceSoundServerReturns()
{
    if (!startSoundServer())
        QSKIP("needs pulseaudio, parec and pactl");
    // The service's connection to the server goes down with it.
    QVERIFY(!record([] { platform::playSoundAsync(dropWav()); }, 500).isEmpty());
    m_server->terminate();
    QVERIFY(m_server->waitForFinished());
    m_server.reset();
    platform::playSoundAsync(dropWav());
    QTest::qWait(300);

    QVERIFY(startSoundServer());
    const QList<double> recorded = record([] { platform::playSoundAsync(dropWav()); }, 1000);
    QVERIFY(!recorded.isEmpty());
    QVERIFY2(peakOf(recorded) > 0.5, qPrintable(QString::number(peakOf(recorded))));
}

QTEST_GUILESS_MAIN(tst_sound_service)
#include "tst_sound_service.moc"
