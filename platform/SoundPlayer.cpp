#include "platform/SoundPlayer.h"

#include "platform/SoundServerProbe.h"
#include "platform/WaveDecoder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

namespace platform {

namespace {

// How long a sink outlives the last data it was given, for the server to
// play out what it still holds.
constexpr int kPlayOutMarginMs = 250;

// Float keeps every encoding's full resolution; Int16 is the fallback for a
// device that does not take floats.
bool chooseSampleFormat(WaveDecoder& decoder, const QAudioDevice& device)
{
    for (const QAudioFormat::SampleFormat sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
        decoder.setSampleFormat(sampleFormat);
        if (device.isFormatSupported(decoder.format()))
            return true;
    }
    return false;
}

void releaseWhenPlayedOut(QAudioSink* sink)
{
    // The source is used up, but the server still holds the sound's end.
    const qint64 queuedBytes = sink->bufferSize() - sink->bytesFree();
    const qint64 queuedMs = sink->format().durationForBytes(queuedBytes) / 1000;
    QTimer::singleShot(queuedMs + kPlayOutMarginMs, sink, &QObject::deleteLater);
}

}

void SoundPlayer::play(const QString& path)
{
    // A sink is let go of later, not deleted here: its destructor runs the
    // event loop, which could start the next cue in the middle of this one.
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
    }

    std::unique_ptr<WaveDecoder> decoder = WaveDecoder::open(path);
    if (!decoder || !soundServerReady())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !chooseSampleFormat(*decoder, device))
        return;

    auto* sink = new QAudioSink(device, decoder->format(), this);
    connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::StoppedState && sink->error() != QAudio::NoError)
            sink->deleteLater();
        else if (state == QAudio::IdleState && sink->error() == QAudio::NoError)
            releaseWhenPlayedOut(sink);
    });
    m_sink = sink;
    // The sink stops reading before it is deleted, so it may own its source.
    WaveDecoder* source = decoder.release();
    source->setParent(sink);
    sink->start(source);
}

bool SoundPlayer::soundServerReady()
{
    if (!m_soundServerSeen)
        m_soundServerSeen = soundServerAnswers();
    return m_soundServerSeen;
}

}
