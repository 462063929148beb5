#pragma once

#include <QString>
#include <functional>

// The desktop's sound service, standing in for an asynchronous play call that
// has no stand-by sound.
namespace sound {

// Plays the wave file at path in the background and returns at once. A sound
// still playing is cut off by the new one. A missing, unreadable or
// undecodable file means silence; nothing is reported.
void playSoundAsync(const QString& path);

// Gets the sound service ready for a cue that is about to come (a marble
// picked up will soon drop): loads the player and connects to the sound
// server in the background, if that is not done yet, and returns at once.
// The first cue then need not wait for them, which on a busy machine can take
// longer than a cue may wait after its move.
void prepareForSound();

// Routes every later playSoundAsync call to service instead of the real
// sound service, so that tests can see which sounds the game asked for. An
// empty function puts the real service back.
void replaceSoundServiceForTesting(std::function<void(const QString& path)> service);

}
