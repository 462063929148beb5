#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The test programs' own wave files: tones made with sox, in every encoding
// a Drop.wav may come in, and files of any bytes.

inline constexpr qint64 kMiB = 1024 * 1024;

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A sine at half of full scale; outputOptions give the file's type and
// encoding as sox spells them.
inline void makeToneWithSox(const QString& path, const QStringList& outputOptions, double seconds, double volume = 0.5)
{
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    QVERIFY2(!sox.isEmpty(), "sox makes the test's wave files");
    QProcess process;
    process.start(sox,
                  QStringList{QStringLiteral("-D"), QStringLiteral("-n")} + outputOptions
                      + QStringList{path, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                                    QStringLiteral("440"), QStringLiteral("vol"), QString::number(volume)});
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

// The loudest of the samples from from on, at full scale 1.
inline double peakOf(const QList<double>& samples, qsizetype from = 0)
{
    double peak = 0;
    for (qsizetype at = std::max<qsizetype>(from, 0); at < samples.size(); ++at)
        peak = std::max(peak, std::abs(samples[at]));
    return peak;
}

// Rows of the wave encodings a Drop.wav may come in: soxOptions for
// makeToneWithSox, and the sampleRate, channels and formatTag (the
// wFormatTag) of the file sox writes with them.
inline void addWaveEncodingRows()
{
    QTest::addColumn<QStringList>("soxOptions");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<quint16>("formatTag");

    auto row = [](const char* name, const QString& options, int sampleRate, int channels, quint16 tag) {
        QTest::newRow(name) << (options.split(u' ')
                                + QStringList{QStringLiteral("-r"), QString::number(sampleRate), QStringLiteral("-c"),
                                              QString::number(channels)})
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
