#include "platform/text/DialogFont.h"

namespace platform {

QString dialogFontFamily()
{
    // Arial's metrics, which the menu bar's captions are laid out for.
    return QStringLiteral("Liberation Sans");
}

QFont::HintingPreference dialogFontHinting()
{
    // The player's font rendering settings decide.
    return QFont::PreferDefaultHinting;
}

}
