#include "translations/PlayerLanguage.h"

#include "platform/files/QtTranslationsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace translations {

namespace {

const QString kProgramFolder = QStringLiteral(":/translations");

// The languages of the program's own translation files, named as the files
// are ("pt_BR" of velmora_pt_BR.qm).
QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kProgramFolder).entryList({QStringLiteral("velmora_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.append(file.mid(8, file.size() - 8 - 3));
    return languages;
}

}

QString spokenLanguage(const QStringList& playerLanguages, const QStringList& translated)
{
    for (const QString& wanted : playerLanguages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English)
            return QStringLiteral("en");
        // The locale's own names, from the most to the least particular:
        // "pt_BR", then "pt"; "zh_CN" of "zh-Hans-CN".
        const QString full = locale.name();
        for (const QString& name : {full, full.section(QLatin1Char('_'), 0, 0)}) {
            if (translated.contains(name))
                return name;
        }
    }
    return QStringLiteral("en");
}

PlayerLanguage::PlayerLanguage() : language_(spokenLanguage(QLocale::system().uiLanguages(), translatedLanguages()))
{
    // English's own file holds its plural forms alone. A file that cannot
    // be read leaves its texts as the code has them.
    static_cast<void>(program_.load(QStringLiteral("velmora_") + language_, kProgramFolder));
}

void PlayerLanguage::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    // On Windows Qt's translations lie beside the program, whose folder is
    // known once the application object is.
    if (language_ != QLatin1String("en")
        && qt_.load(QStringLiteral("qtbase_") + language_, platform::qtTranslationsFolder()))
        QCoreApplication::installTranslator(&qt_);
}

}
