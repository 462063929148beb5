#include "platform/text/EarlyFontSetup.h"

#include "platform/text/DialogFont.h"

#include <QByteArray>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// A font selection that leaves out every installed font but the dialog
// face's. fontconfig takes a font that an acceptfont rule names whatever a
// rejectfont rule says.
QByteArray onlyTheDialogFace()
{
    return "<fontconfig><selectfont><acceptfont><pattern><patelt name=\"family\"><string>"
        + dialogFontFamily().toHtmlEscaped().toUtf8()
        + "</string></patelt></pattern></acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
}

bool holdsAFont(FcConfig* config)
{
    FcPattern* anyFont = FcPatternCreate();
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, anyFont, file);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(file);
    FcPatternDestroy(anyFont);
    return found;
}

}

// The program's text is all in the dialog face, so its own fontconfig
// configuration lists nothing else. It is the player's configuration, as
// fontconfig itself reads it (FONTCONFIG_FILE or the system's fonts.conf,
// which takes in the user's): hinting, antialiasing, subpixel order and the
// aliases stay the player's. Qt lists every font the configuration offers
// before it lays out the first line, so with a desktop's thousands of fonts
// installed, this is what keeps the start as quick, and as small, as on a
// machine with a handful. The configuration belongs to this process alone:
// the environment is left as it was, and the programs the game starts (the
// browser of a link) see every font. Where the dialog face is missing, the
// game takes the system's configuration and its fonts.
void EarlyFontSetup::readFontConfiguration()
{
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr)
        return;
    // The list is read once, at the start; nothing of the game looks for
    // fonts installed while it runs.
    FcConfigSetRescanInterval(config, 0);
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(onlyTheDialogFace().constData()),
                                       FcTrue)
        && FcConfigBuildFonts(config) && holdsAFont(config))
        FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
    FcInit();
}

}
