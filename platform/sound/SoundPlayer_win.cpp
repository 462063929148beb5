#include "platform/sound/SoundOutput.h"

#include <QDir>
#include <QObject>
#include <windows.h>

namespace platform {

// Plays through the system's own asynchronous call, which reads the file
// anew each time and cuts off the sound still playing. Loaded in the sound
// service's thread like the player of other systems, so that the first cue's
// opening of the audio device cannot hold up the game.
class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_SOUND_OUTPUT_IID)
    Q_INTERFACES(platform::SoundOutput)

public:
    // The system's call needs nothing made ready.
    void prepare() override {}

    void play(const QString& path, std::chrono::steady_clock::time_point latestStart) override
    {
        // A cue too late for its move only cuts off the one before it.
        if (std::chrono::steady_clock::now() > latestStart) {
            PlaySoundW(nullptr, nullptr, 0);
            return;
        }
        // No stand-by sound when the file is missing or cannot be played:
        // the game is then silent.
        const QString nativePath = QDir::toNativeSeparators(path);
        PlaySoundW(reinterpret_cast<const wchar_t*>(nativePath.utf16()), nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    }
};

}

#include "SoundPlayer_win.moc"
