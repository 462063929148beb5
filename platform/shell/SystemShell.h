#pragma once

#include <QString>

namespace platform {

// Hands file to the system's own shell with operation, as shellExecute
// describes.
void systemShellExecute(const QString& operation, const QString& file);

}
