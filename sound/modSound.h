#pragma once

#include <QString>

namespace modSound {

// Plays the wave file in the background; returns at once.
void PlayWave(const QString& strPath);

}
