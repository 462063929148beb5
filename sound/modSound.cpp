#include "sound/modSound.h"

#include "platform/SoundService.h"

namespace modSound {

void PlayWave(const QString& strPath)
{
    platform::playSoundAsync(strPath);
}

}
