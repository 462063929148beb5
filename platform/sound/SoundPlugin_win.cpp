/*
 * Keeps the player or the error, so a failed load is not tried again.
 */
#include "platform/sound/SoundPlugin.h"

#include "platform/files/ProgramFolder.h"

#include <QPluginLoader>

namespace platform {

QObject* SoundPlugin::instance()
{
    if (instance_ != nullptr || !error_.isEmpty())
        return instance_;
    // The library stays loaded when this local loader is destroyed.
    QPluginLoader loader(programFolder() + QStringLiteral("/velmora-sound.dll"));
    instance_ = loader.instance();
    if (instance_ == nullptr)
        error_ = loader.errorString();
    return instance_;
}

}
