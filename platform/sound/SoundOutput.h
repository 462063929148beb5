#pragma once

#include <QString>
#include <QtPlugin>

#include <chrono>

namespace platform {

// What the sound service plays through. The player that implements it links
// the sound server's client and the wave decoder, so it is a plugin of the
// program's, loaded in the sound service's thread when the game first gets
// ready for a cue: the program starts without loading those libraries at
// all.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Gets ready for a cue that is about to come, connecting to the sound
    // server where there is one and no connection is made or being made;
    // plays nothing and waits for nothing.
    virtual void prepare() = 0;
    // Cuts off the sound still playing, then plays the wave file at path if
    // it can be played and start by latestStart, and stays silent if not.
    virtual void play(const QString& path, std::chrono::steady_clock::time_point latestStart) = 0;
};

}

#define VELMORA_SOUND_OUTPUT_IID "io.velmora.Velmora.SoundOutput/3"
Q_DECLARE_INTERFACE(platform::SoundOutput, VELMORA_SOUND_OUTPUT_IID)
