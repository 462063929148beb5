#include "platform/sound/SoundPlugin.h"

#include "platform/files/FileName.h"
#include "platform/files/ProgramFolder.h"

#include <dlfcn.h>

namespace platform {

namespace {
// What every Qt plugin exports: the function that makes its one instance.
using PluginInstance = QObject* (*)();
}

// QPluginLoader takes the file name as a QString and loses the bytes of a
// folder name that is not UTF-8 on the way to the system; dlopen is given
// them as they are.
QObject* SoundPlugin::instance()
{
    if (instance_ != nullptr || !error_.isEmpty())
        return instance_;
    const QByteArray path = fileNameBytes(programFolder() + QStringLiteral("/libvelmora-sound.so"));
    // Never closed: unloading would only delete the player.
    void* library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    const auto makeInstance =
        library != nullptr ? reinterpret_cast<PluginInstance>(::dlsym(library, "qt_plugin_instance")) : nullptr;
    if (makeInstance != nullptr)
        instance_ = makeInstance();
    else
        error_ = QString::fromLocal8Bit(::dlerror());
    return instance_;
}

}
