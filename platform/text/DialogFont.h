#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The desktop's dialog font: 8.25 points, in the system's own dialog family
// where it has one, else a sans with Arial's metrics. The menu bar's spacer
// captions are measured in it.
QFont dialogFont();

// The family dialogFont() asks for.
QString dialogFontFamily();

// How the dialog font's glyphs are fitted to the pixel grid.
QFont::HintingPreference dialogFontHinting();

// Makes the dialog font the default of every widget of the program.
void useDialogFontAsDefault();

}
