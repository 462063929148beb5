#pragma once

#include <QString>
#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own, beside the
// connection to the display, instead of at the first line of text: on Linux,
// fontconfig parses every file of its configuration, which takes longer than
// anything else the program does before its first paint. The configuration
// is the game's own (see readFontConfiguration()), and it must be in place
// before Qt lists the fonts: wait() belongs after the application object is
// made and before any text is measured or the dialog font is chosen.
// textLanguage names the language of the program's texts ("ja", "pt_BR"):
// where the dialog face has no letters for it, the fonts that have them are
// kept too.
class EarlyFontSetup {
public:
    explicit EarlyFontSetup(const QString& textLanguage = QString());
    ~EarlyFontSetup();
    EarlyFontSetup(const EarlyFontSetup&) = delete;
    EarlyFontSetup& operator=(const EarlyFontSetup&) = delete;

    void wait();

private:
    // What the fonts need before Qt can list them: the game's fontconfig
    // configuration on Linux, nothing on Windows.
    static void readFontConfiguration(const QString& textLanguage);

    std::thread reader_;
};

}
