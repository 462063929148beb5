#pragma once

#include <QStringList>
#include <QTranslator>

namespace translations {

// The first of the player's languages, most wanted first, that the game
// speaks: one of those it has translations for, or English, the language of
// its source texts, where that comes first or no other is spoken. A language
// is a name such as "de", "pt-BR" or "zh-Hans-CN".
QString spokenLanguage(const QStringList& playerLanguages, const QStringList& translated);

// The game's texts and Qt's own (the buttons of a message box, the standard
// shortcuts) in the language the desktop gives. The game's are read before
// the application object exists, for what is said while it is made; both
// are installed into it, for as long as this lives, before the first window.
class PlayerLanguage {
public:
    PlayerLanguage();
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;

    // The language the game speaks on this desktop, from the languages the
    // desktop gives (LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux, the
    // user's display language on Windows): "de", "pt_BR", or "en".
    const QString& language() const { return language_; }
    const QTranslator* programTexts() const { return &program_; }
    void install();

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};

}
