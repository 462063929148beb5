#pragma once

#include <QString>

namespace platform {

// The folder of Qt's own translations (qtbase_de.qm and the like): the
// system's Qt's on Linux, beside the program on Windows, where Qt comes
// with the program.
QString qtTranslationsFolder();

}
