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

// Routes every later playSoundAsync call to service instead of the real
// sound service, so that tests can see which sounds the game asked for. An
// empty function puts the real service back.
void replaceSoundServiceForTesting(std::function<void(const QString& path)> service);

}
