/*
 * Asks Qt itself where its installation keeps the translations.
 */
#include "platform/files/QtTranslationsFolder.h"

#include <QLibraryInfo>

namespace platform {

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}
