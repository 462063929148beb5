#pragma once

#include "platform/SoundOutput.h"

#include <QObject>
#include <QString>

#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class WaveDecoder;

// Plays one wave file at a time on the PulseAudio server; lives in the sound
// service's own thread, where opening a file and connecting to the server
// cannot hold up the game. libpulse's own thread feeds the server from the
// decoder; both threads touch the stream and the decoder only under the
// mainloop's lock.
class SoundPlayer : public QObject, public SoundOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_SOUND_OUTPUT_IID)
    Q_INTERFACES(platform::SoundOutput)

public:
    SoundPlayer();
    ~SoundPlayer() override;

    void play(const QString& path) override;

private:
    bool connectedToServer();
    void startStream(std::unique_ptr<WaveDecoder> decoder);
    void stopStream();
    void releaseStream();

    static void feed(pa_stream* stream, size_t bytes, void* player);
    static void drained(pa_stream* stream, int success, void* player);

    pa_threaded_mainloop* m_mainloop;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::unique_ptr<WaveDecoder> m_decoder;
};

}
