#include "platform/text/DialogFont.h"

#include <QApplication>

namespace platform {

QFont dialogFont()
{
    QFont font(dialogFontFamilies());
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
