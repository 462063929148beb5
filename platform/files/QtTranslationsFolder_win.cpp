/*
 * Builds the path from programFolder() without checking that it exists.
 */
#include "platform/files/QtTranslationsFolder.h"

#include "platform/files/ProgramFolder.h"

namespace platform {

QString qtTranslationsFolder()
{
    return programFolder() + QStringLiteral("/translations");
}

}
