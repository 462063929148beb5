#pragma once

#include "platform/sound/SoundOutput.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class WaveDecoder;

// Plays one wave file at a time on the PulseAudio server; lives in the sound
// service's own thread, where opening a file cannot hold up the game; it
// never waits for the server, and for a file no longer than its cue can
// wait to start. libpulse's own thread connects, and feeds the
// server from the decoder; both threads touch the context, the stream and
// the decoder only under the mainloop's lock. The decoder is made and
// deleted in the service's thread alone, which it belongs to, and a cue
// that cannot start by its latest start is not heard at all: neither a
// connection made late nor a server that stops answering plays it later.
// Where libpulse cannot start its thread, the player stays silent.
class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_SOUND_OUTPUT_IID)
    Q_INTERFACES(platform::SoundOutput)

public:
    SoundPlayer();
    ~SoundPlayer() override;

    void prepare() override;
    void play(const QString& path, std::chrono::steady_clock::time_point latestStart) override;

private:
    // Unless a connection is made or being made; under the mainloop's lock.
    void connectUnlessConnected();
    void connectToServer();
    // Plays decoder_ on a new stream.
    void startStream();
    void stopStream();
    void releaseStream();

    static void connectionChanged(pa_context* context, void* player);
    static void feed(pa_stream* stream, size_t bytes, void* player);
    static void drained(pa_stream* stream, int success, void* player);

    // Null where libpulse could not start its thread.
    pa_threaded_mainloop* mainloop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    // The latest cue's, whether it plays, waits for the connection or has
    // ended; kept until the next cue.
    std::unique_ptr<WaveDecoder> decoder_;
    std::chrono::steady_clock::time_point cueLatestStart_;
    bool cueWaitsForServer_ = false;
    // Whether the server has asked for the cue's first samples.
    bool cueStarted_ = false;
};

}
