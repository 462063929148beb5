/*
 * Checks WaveDecoder on real and damaged files, all kept in one temporary folder that lasts for
 * the whole run. The playing tests write a file, open it through openWave with a ten-second
 * deadline, and pull float samples from it in small pieces. What comes out is held against the
 * length announced before the first read. Files that cannot be played must give no decoder at all,
 * and a huge one must not raise the process's memory peak by much.
 */
#include "platform/sound/WaveDecoder.h"
#include "support/SoundFixtures.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using platform::WaveDecoder;

namespace {

// The wFormatTag of a file whose 'fmt ' chunk comes first, as sox writes it.
quint16 formatTag(const QString& path)
{
    // The RIFF header takes 12 bytes and the chunk's own header 8, so the tag is bytes 20 and 21
    // and 22 bytes are enough. A file that cannot be opened or is shorter gives 0.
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
    // 3528 bytes are 882 floats, or 441 stereo frames: 10 ms at 44100 Hz. The loop ends at the
    // first read that gives 0 or less.
    QByteArray piece(3528, '\0');
    for (qint64 got; (got = decoder.read(piece.data(), piece.size())) > 0;) {
        for (qint64 at = 0; at < got; at += qint64(sizeof(float))) {
            float sample;
            // Copied out, since the byte buffer may not be read through a float pointer.
            std::memcpy(&sample, piece.constData() + at, sizeof sample);
            samples << sample;
        }
    }
    return samples;
}

// With time to spare for any local file.
std::unique_ptr<WaveDecoder> openWave(const QString& path)
{
    return WaveDecoder::open(path, std::chrono::steady_clock::now() + std::chrono::seconds(10));
}

// The highest resident size so far, which never falls. Two readings therefore show only how far
// the peak rose between them. Linux counts ru_maxrss in kilobytes.
qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

}

// The Linux sound player's reader of wave files, on libsndfile.
class tst_wave_decoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void decodesEveryEncoding_data();
    void decodesEveryEncoding();
    void findsNothingToPlay_data();
    void findsNothingToPlay();
    void streamsHugeFileInLittleMemory();

private:
    QTemporaryDir files_;
};

void tst_wave_decoder::initTestCase()
{
    QVERIFY(files_.isValid());
}

void tst_wave_decoder::decodesEveryEncoding_data()
{
    // The rows must fill the four columns that the test fetches by name.
    addWaveEncodingRows();
}

void tst_wave_decoder::decodesEveryEncoding()
{
    QFETCH(QStringList, soxOptions);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(quint16, formatTag);

    // The row's name becomes the file's name, so each row needs a name of its own that is fit for
    // a path.
    const QString path = files_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav"));
    // A second spans several of the decoder's chunks at every rate.
    makeToneWithSox(path, soxOptions, 1.0);
    // Makes sure that sox wrote the encoding the row is about. The colons reach the function,
    // which the fetched variable of the same name hides.
    QCOMPARE(::formatTag(path), formatTag);

    const std::unique_ptr<WaveDecoder> decoder = openWave(path);
    QVERIFY(decoder);
    QCOMPARE(decoder->sampleRate(), sampleRate);
    QCOMPARE(decoder->channelCount(), channels);
    // Taken before any read, as the number falls with what is pulled.
    const qint64 announced = decoder->bytesAvailable();

    const QList<double> samples = decodeAll(*decoder);
    QCOMPARE(samples.size() * qint64(sizeof(float)), announced);
    QVERIFY(decoder->atEnd());
    // Block codecs round the length up to whole blocks.
    const qint64 frames = samples.size() / channels;
    // At 8000 Hz, for example, 8000 to 9099 frames pass. The lower bound also guarantees the full
    // second that first() takes below.
    QVERIFY2(frames >= sampleRate && frames < sampleRate + 1100, qPrintable(QString::number(frames)));
    // Within the tone: GSM overshoots where it stops dead.
    const double peak = peakOf(samples.first(sampleRate * channels));
    QVERIFY2(peak > 0.4 && peak < 0.6, qPrintable(QString::number(peak)));
}

void tst_wave_decoder::findsNothingToPlay_data()
{
    QTest::addColumn<QString>("path");

    const QString valid = files_.filePath(QStringLiteral("valid.wav"));
    makeToneWithSox(valid, {}, 0.2);
    QFile validFile(valid);
    QVERIFY(validFile.open(QIODevice::ReadOnly));
    const QByteArray validBytes = validFile.readAll();

    QTest::newRow("missing") << files_.filePath(QStringLiteral("missing.wav"));

    const QString empty = files_.filePath(QStringLiteral("empty.wav"));
    writeFile(empty, {});
    QTest::newRow("empty") << empty;

    const QString truncated = files_.filePath(QStringLiteral("truncated.wav"));
    // 30 bytes end inside the format chunk, after its tag and sample rate.
    writeFile(truncated, validBytes.left(30));
    QTest::newRow("truncated header") << truncated;

    const QString noAudio = files_.filePath(QStringLiteral("no-audio.wav"));
    writeFile(noAudio, pcmWaveHeader(0, 44100, 1));
    QTest::newRow("header without audio") << noAudio;

    const QString random = files_.filePath(QStringLiteral("random.wav"));
    QByteArray noise(64 * 1024, '\0');
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(20260101);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(random, noise);
    QTest::newRow("random bytes") << random;

    const QString zeros = files_.filePath(QStringLiteral("zeros.wav"));
    QFile zerosFile(zeros);
    // Sets the length without writing the bytes.
    QVERIFY(zerosFile.open(QIODevice::WriteOnly) && zerosFile.resize(100 * kMiB));
    QTest::newRow("100 MB of zeros") << zeros;

    const QString aiff = files_.filePath(QStringLiteral("aiff.wav"));
    // The option overrules the .wav ending, so name and contents disagree.
    makeToneWithSox(aiff, {QStringLiteral("-t"), QStringLiteral("aiff")}, 0.2);
    QTest::newRow("not a wave file") << aiff;

    const QString directory = files_.filePath(QStringLiteral("directory/Drop.wav"));
    QVERIFY(QDir().mkpath(directory));
    QTest::newRow("directory") << directory;

    const QString fifo = files_.filePath(QStringLiteral("fifo.wav"));
    // A plain open for reading would block here until a writer came.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QTest::newRow("FIFO without a writer") << fifo;

    // Opens and reads without end, so waiting for the end of the file would never finish.
    QTest::newRow("device") << QStringLiteral("/dev/zero");

    const QString unreadable = files_.filePath(QStringLiteral("unreadable.wav"));
    QVERIFY(QFile::copy(valid, unreadable));
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    QTest::newRow("no read permission") << unreadable;
}

void tst_wave_decoder::findsNothingToPlay()
{
    QFETCH(QString, path);

    // Compared with the row's name, which must change in both places together.
    if (QByteArrayView(QTest::currentDataTag()) == "no read permission") {
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions say");
    }
    QVERIFY(!openWave(path));
}

void tst_wave_decoder::streamsHugeFileInLittleMemory()
{
    const QString path = files_.filePath(QStringLiteral("huge.wav"));
    QVERIFY(writeSparseWave(path, 1024 * kMiB, 44100, 2));
    // Read before the decoder is opened, so that what opening takes counts too.
    const qint64 residentBefore = peakResidentBytes();

    const std::unique_ptr<WaveDecoder> decoder = openWave(path);
    QVERIFY(decoder);
    QCOMPARE(decoder->bytesAvailable(), 2 * 1024 * kMiB); // float samples take twice the room
    // Ten seconds of audio, as the sound server would pull it.
    QByteArray piece(3528, '\0');
    qint64 pulled = 0;
    // Eight bytes are one stereo frame of floats. Ten seconds come to 3528000 bytes, a thousand
    // full pieces.
    while (pulled < 10 * 44100 * 8)
        pulled += decoder->read(piece.data(), piece.size());
    QCOMPARE(decoder->bytesAvailable(), 2 * 1024 * kMiB - pulled);

    // The whole stream would be 2 GiB as floats, so 32 MiB leaves room for buffers but not for
    // loading the file.
    QVERIFY2(peakResidentBytes() - residentBefore < 32 * kMiB, "the decoder holds more than a chunk");
}

QTEST_GUILESS_MAIN(tst_wave_decoder)
#include "tst_wave_decoder.moc"
