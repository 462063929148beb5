#include "platform/text/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

namespace {

// The first of the dialog's families that is installed. Given the whole
// list, Qt goes through every installed font for the families it does not
// find at once: with a desktop's thousands of fonts under Wine, that takes
// seconds. Where none is installed, the first name and the style hint let
// the system pick its own sans.
QString installedDialogFamily()
{
    const QStringList families = dialogFontFamilies();
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return families.first();
}

}

QFont dialogFont()
{
    QFont font(installedDialogFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

void useDialogFontAsDefault()
{
    QApplication::setFont(dialogFont());
}

}
