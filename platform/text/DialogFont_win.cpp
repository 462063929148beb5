#include "platform/text/DialogFont.h"

#include <QSettings>

namespace platform {

QString dialogFontFamily()
{
    // The font of the system's own dialog boxes is the logical name
    // "MS Shell Dlg 2", which the system maps to a real family (Tahoma on
    // every version since Windows 2000, and under Wine); its dialogs use it
    // at 8 points, 11 pixels at 96 dots per inch, which is 8.25 points. Arial
    // is there on every Windows when that mapping is not, and has the
    // metrics the Linux program uses.
    const QSettings substitutes(
        QStringLiteral(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\FontSubstitutes)"),
        QSettings::NativeFormat);
    const QString shellDialogFamily = substitutes.value(QStringLiteral("MS Shell Dlg 2")).toString();
    return shellDialogFamily.isEmpty() ? QStringLiteral("Arial") : shellDialogFamily;
}

QFont::HintingPreference dialogFontHinting()
{
    // Fully hinted, Qt draws text through GDI, as the system's dialogs do,
    // at every scale; by default it turns to DirectWrite once it scales the
    // program (125 % and more), whose spaces under Wine come out wider in
    // proportion than the letters: the 70 blanks before the Game title
    // pushed it 40 pixels right of its place at 125 %, and its letters
    // stood apart. On a scaled screen the menu bar draws its titles
    // otherwise, in the places measured here (see MenuBarTitles_win.cpp).
    return QFont::PreferFullHinting;
}

}
