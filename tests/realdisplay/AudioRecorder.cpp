/*
 * Runs parec as a child process that writes raw 16-bit mono samples to a temporary file, and
 * measures sounds from that file. start() has to succeed first, as it launches parec and starts
 * the clock that stop() reads. The waiting methods and stop() poll load(), which replaces samples_
 * with the whole file so far. Bursts and loud time are worked out from the samples of the latest
 * load, judged in windows of 10 ms.
 */
#include "AudioRecorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <cstring>

using namespace std::chrono_literals;

namespace {

constexpr int kSampleRate = 44100;
constexpr std::chrono::milliseconds kWindow = 10ms;
// 441 samples, which is 10 ms at 44100 Hz; the divisor has to change together with kWindow.
constexpr int kSamplesPerWindow = kSampleRate / 100;
// Bursts closer together than this are one sound.
constexpr int kQuietWindowsBetweenBursts = 10;
// About -40 dB below full scale: well above the null sink's silence, well
// below any cue meant to be heard.
constexpr double kLoudRms = 330.0;
constexpr std::chrono::milliseconds kStartTimeout = 10s;
// Long enough for a sound server on a loaded machine to hand on what it
// played.
constexpr std::chrono::milliseconds kHearTimeout = 20s;

QString recordingPath(const QTemporaryDir& directory)
{
    return directory.filePath(QStringLiteral("monitor.raw"));
}

}

AudioRecorder::~AudioRecorder()
{
    // parec has to be gone before the temporary directory it writes into is removed with the
    // members.
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished();
    }
}

bool AudioRecorder::start()
{
    const QString path = recordingPath(directory_);
    parec_.setStandardOutputFile(path);
    parec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), qEnvironmentVariable("VELMORA_PULSE_MONITOR"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=%1").arg(kSampleRate), QStringLiteral("--channels=1"),
                  QStringLiteral("--latency-msec=%1").arg(kWindow.count())});
    if (!parec_.waitForStarted())
        return false;
    // The monitor delivers silence all the time, so the first bytes show
    // that the stream is connected.
    const QDeadlineTimer deadline(kStartTimeout);
    // A file that does not exist yet also has size 0, so this waits for its creation too.
    while (QFileInfo(path).size() == 0) {
        if (parec_.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    // Started only after the first bytes, so that the time parec took to connect is not expected
    // in the recording by stop().
    clock_.start();
    return true;
}

// The loud time is summed over the whole recording since start(), so sounds heard before this call
// count as well.
bool AudioRecorder::waitForLoudTime(std::chrono::milliseconds loud)
{
    return QTest::qWaitFor(
        [this, loud] {
            load();
            return loudTime() >= loud;
        },
        static_cast<int>(kHearTimeout.count()));
}

void AudioRecorder::waitForSounds(qsizetype count)
{
    const bool whole = QTest::qWaitFor(
        [this, count] {
            // The quiet after the last burst must be longer than 100 ms, the gap that ends a
            // burst, or later samples could still lengthen it. With a last burst ending at 500 ms,
            // the recording has to reach beyond 600 ms. A count of 0 with nothing heard is met at
            // once.
            load();
            const QList<Burst> heard = bursts();
            return heard.size() >= count
                && (heard.isEmpty()
                    || recordedTime() - (heard.last().start + heard.last().length)
                        > kWindow * kQuietWindowsBetweenBursts);
        },
        static_cast<int>(kHearTimeout.count()));
    if (!whole)
        qWarning("%lld sounds awaited, heard: %s", static_cast<long long>(count), qPrintable(burstsText()));
}

bool AudioRecorder::stop(std::chrono::milliseconds tail)
{
    // Fixed once before the polling, so the goal does not move while waiting: a clock at 2000 ms
    // and a tail of 300 ms ask for 2300 ms of samples.
    const std::chrono::milliseconds wanted = std::chrono::milliseconds(clock_.elapsed()) + tail;
    const bool whole = QTest::qWaitFor(
        [this, wanted] {
            load();
            return recordedTime() >= wanted;
        },
        static_cast<int>(kHearTimeout.count()));
    parec_.terminate();
    if (!parec_.waitForFinished())
        return false;
    // One more load after parec has ended takes in what it wrote since the last poll.
    load();
    if (!whole)
        qWarning("the recording holds %lld ms, not the %lld ms played", static_cast<long long>(recordedTime().count()),
                 static_cast<long long>(wanted.count()));
    return whole;
}

void AudioRecorder::load()
{
    QFile recording(recordingPath(directory_));
    // If the file cannot be opened, the samples of the previous load stay in place.
    if (!recording.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = recording.readAll();
    // The division rounds down, so a sample of which only one byte has been written is left for a
    // later load.
    samples_.resize(bytes.size() / qsizetype(sizeof(std::int16_t)));
    std::memcpy(samples_.data(), bytes.constData(), static_cast<std::size_t>(samples_.size()) * sizeof(std::int16_t));
}

std::chrono::milliseconds AudioRecorder::recordedTime() const
{
    // Multiplying before dividing keeps the milliseconds: 66150 samples give 1500, where dividing
    // first would give 1000.
    return std::chrono::milliseconds(samples_.size() * 1000 / kSampleRate);
}

QList<bool> AudioRecorder::loudWindows() const
{
    QList<bool> loud;
    // An incomplete window at the end is left out until a later load fills it.
    for (qsizetype first = 0; first + kSamplesPerWindow <= samples_.size(); first += kSamplesPerWindow) {
        double sumOfSquares = 0.0;
        for (qsizetype i = first; i < first + kSamplesPerWindow; ++i)
            sumOfSquares += double(samples_[i]) * double(samples_[i]);
        loud.append(std::sqrt(sumOfSquares / kSamplesPerWindow) > kLoudRms);
    }
    return loud;
}

QList<AudioRecorder::Burst> AudioRecorder::bursts() const
{
    const QList<bool> loud = loudWindows();
    QList<Burst> found;
    // Far enough back that a loud window 0 opens a burst (0 + 11 > 10), so found.last() is not
    // reached while the list is empty.
    qsizetype lastLoud = -kQuietWindowsBetweenBursts - 1;
    for (qsizetype window = 0; window < loud.size(); ++window) {
        if (!loud[window])
            continue;
        // Loud windows 5 and 15 are 10 apart and make one burst, starting at 50 ms and 160 - 50 =
        // 110 ms long. Windows 5 and 16 are 11 apart and make two.
        if (window - lastLoud > kQuietWindowsBetweenBursts)
            found.append({kWindow * window, kWindow});
        else
            found.last().length = kWindow * (window + 1) - found.last().start;
        lastLoud = window;
    }
    return found;
}

std::chrono::milliseconds AudioRecorder::loudTime() const
{
    const QList<bool> loud = loudWindows();
    return kWindow * loud.count(true);
}

QString AudioRecorder::burstsText() const
{
    QStringList text;
    for (const Burst& burst : bursts())
        text << QStringLiteral("%1+%2").arg(burst.start.count()).arg(burst.length.count());
    return text.join(QLatin1Char(' '));
}
