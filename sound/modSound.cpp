/*
 * Forwards each path to sound::playSoundAsync, so a replaced sound service receives these calls
 * too.
 */
#include "sound/modSound.h"

#include "sound/SoundService.h"

namespace modSound {

void PlayWave(const QString& strPath)
{
    sound::playSoundAsync(strPath);
}

}
