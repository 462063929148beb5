#include "platform/text/EarlyFontSetup.h"

#include "platform/text/DialogFont.h"

#include <QByteArray>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// A font selection that leaves out every installed font but the dialog
// face's, and those that have the letters of the language named (a
// fontconfig language, "ja", "zh-cn"), if one is. fontconfig takes a font
// that an acceptfont rule names whatever a rejectfont rule says.
QByteArray onlyTheDialogFace(const QByteArray& language)
{
    const QByteArray languageFonts = language.isEmpty() ? QByteArray()
                                                        : "<acceptfont><pattern><patelt name=\"lang\"><string>"
            + language.toLower() + "</string></patelt></pattern></acceptfont>";
    return "<fontconfig><selectfont><acceptfont><pattern><patelt name=\"family\"><string>"
        + dialogFontFamily().toHtmlEscaped().toUtf8() + "</string></patelt></pattern></acceptfont>" + languageFonts
        + "<rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
}

// Whether the configuration offers a font, or one with the letters of the
// language named.
bool holdsAFont(FcConfig* config, const QByteArray& language = QByteArray())
{
    FcPattern* font = FcPatternCreate();
    if (!language.isEmpty()) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language.constData()));
        FcPatternAddLangSet(font, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, font, file);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(file);
    FcPatternDestroy(font);
    return found;
}

bool namesACacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool named = folders != nullptr && FcStrListNext(folders) != nullptr;
    if (folders != nullptr)
        FcStrListDone(folders);
    return named;
}

// The player's configuration as fontconfig's own loader reads it, without
// the loader's last step: a parse of every template in fontconfig's
// conf.avail folder, enabled or not, kept only to describe them to
// fc-conflist, which is a third of the loader's work. Where the
// configuration cannot be read, or names no cache folder, the loader's own
// fallback and default folders are taken.
FcConfig* playersConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (config != nullptr && FcConfigParseAndLoad(config, nullptr, FcTrue) && namesACacheFolder(config))
        return config;
    if (config != nullptr)
        FcConfigDestroy(config);
    return FcInitLoadConfig();
}

// The game's configuration, keeping the fonts of the language named too;
// null where it holds no font.
FcConfig* gameConfiguration(const QByteArray& language)
{
    FcConfig* config = playersConfiguration();
    if (config == nullptr)
        return nullptr;
    // The list is read once, at the start; nothing of the game looks for
    // fonts installed while it runs.
    FcConfigSetRescanInterval(config, 0);
    if (FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8*>(onlyTheDialogFace(language).constData()), FcTrue)
        && FcConfigBuildFonts(config) && holdsAFont(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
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
void EarlyFontSetup::readFontConfiguration(const QString& textLanguage)
{
    // The dialog face has the letters of the Latin and Cyrillic languages;
    // Japanese or Chinese text takes the fonts made for it as well, read
    // again only then.
    const QByteArray language = textLanguage.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8();
    FcConfig* config = gameConfiguration(QByteArray());
    if (config != nullptr && !language.isEmpty() && !holdsAFont(config, language)) {
        FcConfigDestroy(config);
        config = gameConfiguration(language);
    }
    if (config != nullptr) {
        FcConfigSetCurrent(config);
        // The current configuration holds a reference of its own.
        FcConfigDestroy(config);
    }
    FcInit();
}

}
