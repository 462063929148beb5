#pragma once

#include <QFont>

namespace platform {

// The desktop's dialog font: an 8.25-point sans with Arial's metrics. The
// menu bar's spacer captions are measured in it.
QFont dialogFont();

// Makes the dialog font the default of every widget of the program.
void useDialogFontAsDefault();

}
