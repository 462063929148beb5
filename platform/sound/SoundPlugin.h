#pragma once

#include <QObject>
#include <QString>

namespace platform {

// The sound player plugin, velmora-sound beside the program (see
// SoundOutput), found whatever the program's folder is named.
class SoundPlugin {
public:
    SoundPlugin() = default;
    // Deletes the player; the libraries it brought in stay until the program
    // ends.
    ~SoundPlugin() { delete instance_; }
    SoundPlugin(const SoundPlugin&) = delete;
    SoundPlugin& operator=(const SoundPlugin&) = delete;

    // The player, loaded at the first call; null if the plugin cannot be
    // loaded, and then errorString() says why.
    QObject* instance();
    QString errorString() const { return error_; }

private:
    QObject* instance_ = nullptr;
    QString error_;
};

}
