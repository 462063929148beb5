#include "platform/text/DialogFont.h"

#include <QApplication>

namespace platform {

QFont dialogFont()
{
    // One family: given a list, Qt loads every family after the first as a
    // fallback, and looks through all the installed fonts for each one that
    // is missing, which under Wine, with a desktop's thousands of fonts,
    // takes seconds. Where the family is missing, the style hint lets the
    // system pick its own sans.
    QFont font(dialogFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setHintingPreference(dialogFontHinting());
    return font;
}

void useDialogFontAsDefault()
{
    QApplication::setFont(dialogFont());
}

}
