#include "platform/sound/SoundPlayer_unix.h"

#include "platform/sound/WaveDecoder.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

class MainloopLock {
public:
    explicit MainloopLock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop)
    {
        pa_threaded_mainloop_lock(mainloop_);
    }
    ~MainloopLock() { pa_threaded_mainloop_unlock(mainloop_); }
    MainloopLock(const MainloopLock&) = delete;
    MainloopLock& operator=(const MainloopLock&) = delete;

private:
    pa_threaded_mainloop* mainloop_;
};

}

SoundPlayer::SoundPlayer() : mainloop_(pa_threaded_mainloop_new())
{
    if (mainloop_ && pa_threaded_mainloop_start(mainloop_) < 0) {
        pa_threaded_mainloop_free(mainloop_);
        mainloop_ = nullptr;
    }
}

SoundPlayer::~SoundPlayer()
{
    if (!mainloop_)
        return;
    {
        MainloopLock lock(mainloop_);
        stopStream();
        if (context_)
            pa_context_disconnect(context_);
    }
    pa_threaded_mainloop_stop(mainloop_);
    if (context_)
        pa_context_unref(context_);
    pa_threaded_mainloop_free(mainloop_);
}

void SoundPlayer::prepare()
{
    if (!mainloop_)
        return;
    MainloopLock lock(mainloop_);
    connectUnlessConnected();
}

void SoundPlayer::play(const QString& path, std::chrono::steady_clock::time_point latestStart)
{
    if (!mainloop_)
        return;
    {
        MainloopLock lock(mainloop_);
        stopStream();
    }
    std::unique_ptr<WaveDecoder> decoder = WaveDecoder::open(path, latestStart);
    if (!decoder)
        return;
    MainloopLock lock(mainloop_);
    decoder_ = std::move(decoder);
    cueLatestStart_ = latestStart;
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) {
        startStream();
        return;
    }
    // Nothing here waits for the server: a server that accepts and never
    // answers would hold up every later cue, and the program's end with
    // them. The newest cue plays once the connection is made, if that is
    // soon enough for it.
    cueWaitsForServer_ = true;
    connectUnlessConnected();
}

void SoundPlayer::connectUnlessConnected()
{
    if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        connectToServer();
}

void SoundPlayer::connectToServer()
{
    // A connection that failed, or that the server dropped by going away, is
    // never used again: a later cue tries a new one, so that the sound comes
    // back with the server.
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Velmora");
    if (!context_)
        return;
    pa_context_set_state_callback(context_, connectionChanged, this);
    // The game never starts a sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        cueWaitsForServer_ = false;
}

void SoundPlayer::connectionChanged(pa_context* context, void* player)
{
    auto* self = static_cast<SoundPlayer*>(player);
    const pa_context_state_t state = pa_context_get_state(context);
    if (context != self->context_ || (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY))
        return;
    const bool cueWaits = std::exchange(self->cueWaitsForServer_, false);
    const bool stillTimely = std::chrono::steady_clock::now() <= self->cueLatestStart_;
    if (state == PA_CONTEXT_READY && cueWaits && stillTimely)
        self->startStream();
}

void SoundPlayer::startStream()
{
    if (decoder_->channelCount() > int(PA_CHANNELS_MAX))
        return;
    // The decoder hands out native floats; the server converts them for its
    // sink.
    const pa_sample_spec streamFormat{PA_SAMPLE_FLOAT32NE, uint32_t(decoder_->sampleRate()),
                                      uint8_t(decoder_->channelCount())};
    if (!pa_sample_spec_valid(&streamFormat))
        return;
    pa_channel_map channels;
    pa_channel_map_init_extend(&channels, streamFormat.channels, PA_CHANNEL_MAP_WAVEEX);
    stream_ = pa_stream_new(context_, "Drop", &streamFormat, &channels);
    if (!stream_)
        return;
    cueStarted_ = false;
    pa_stream_set_write_callback(stream_, feed, this);
    if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        releaseStream();
}

// In the service's thread.
void SoundPlayer::stopStream()
{
    releaseStream();
    cueWaitsForServer_ = false;
    decoder_.reset();
}

void SoundPlayer::releaseStream()
{
    // Disconnecting drops at once whatever the server still holds; until the
    // server confirms it, the stream must not call back into the player.
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
}

void SoundPlayer::feed(pa_stream* stream, size_t bytes, void* player)
{
    auto* self = static_cast<SoundPlayer*>(player);
    // The server first asks for samples once the stream is set up; a server
    // that stopped answering meanwhile asks only when it goes on, however
    // long after the move that was.
    if (!std::exchange(self->cueStarted_, true) && std::chrono::steady_clock::now() > self->cueLatestStart_) {
        self->releaseStream();
        return;
    }
    WaveDecoder& decoder = *self->decoder_;
    while (bytes > 0 && !decoder.atEnd()) {
        void* buffer = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0)
            return;
        const qint64 decoded = decoder.read(static_cast<char*>(buffer), qint64(size));
        if (decoded <= 0) {
            pa_stream_cancel_write(stream);
            break;
        }
        pa_stream_write(stream, buffer, size_t(decoded), nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= std::min(bytes, size_t(decoded));
    }
    if (decoder.atEnd()) {
        // The whole sound is with the server: it plays out, then the stream
        // is let go of, so that the sink can fall idle.
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_operation* draining = pa_stream_drain(stream, drained, player);
        if (draining)
            pa_operation_unref(draining);
    }
}

void SoundPlayer::drained(pa_stream* stream, int, void* player)
{
    // A stream already cut off by a newer cue may still report here. The
    // used-up decoder stays until the next cue.
    auto* self = static_cast<SoundPlayer*>(player);
    if (self->stream_ == stream)
        self->releaseStream();
}

}
