#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>

namespace platform {

QString programFolder()
{
    // Windows names files in UTF-16, which QString holds as it is.
    return QCoreApplication::applicationDirPath();
}

}
