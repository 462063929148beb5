#include "platform/files/ProgramFolder.h"

#include "platform/files/FileName.h"

#include <QByteArray>
#include <QCoreApplication>

#include <limits.h>
#include <unistd.h>

namespace platform {

QString programFolder()
{
    // Qt reads the same link, but through a decoding that loses bytes.
    QByteArray executable(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), static_cast<size_t>(executable.size()));
    if (length <= 0 || length >= executable.size())
        return QCoreApplication::applicationDirPath();
    executable.truncate(length);
    return fileNameFromBytes(executable.left(executable.lastIndexOf('/')));
}

}
