// The game in each of its languages: every message of every language
// translated, with every placeholder of its English used; the language
// picked from the desktop's list; and, in each language, a menu bar on one
// line with the Game title inside the disc, access keys that tell the
// commands apart, and boxes whose texts show whole.
#include "about/frmAbout.h"
#include "board/frmVelmora.h"
#include "platform/files/QtTranslationsFolder.h"
#include "platform/text/DialogFont.h"
#include "translations/PlayerLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {

// The codes as the translation files spell them, so pt_BR and zh_CN have an underscore where the
// desktop's list has a hyphen. English is left out: the texts in the code are English already. A
// language added here needs its velmora_ file, its desktop file and its compiled file, or the
// tests below fail.
const QStringList kLanguages{
    QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt_BR"),
    QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("ja"), QStringLiteral("zh_CN"),
};

// One message element of a .ts file. A plain message has one entry in translations, and one with
// numerus set has an entry for each plural form. The state is the type attribute of the
// translation, which is empty once the translation is finished.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString state;
    QStringList translations;
};

// Reads the messages in one pass, in the order of the file. A file that cannot be opened gives an
// empty list, which everyMessageTranslated takes as a failure.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // readNextStartElement returns false at each closing tag, not just at the end of the file, so
    // atEnd decides when to stop. The walk thus reaches the elements at every depth without a loop
    // for each level.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context names itself before its messages, so the name holds for each message up to
            // the next name element.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The message goes into the list still empty, and the source, translation and
            // numerusform elements inside it then fill in the last entry.
            messages.append(
                {context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            // A text can hold elements of its own. Without IncludeChildElements the reader would
            // take one for an error and stop there.
            messages.last().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().state = xml.attributes().value(QLatin1String("type")).toString();
            // The text of a message with plural forms is not read here, as that would use up the
            // numerusform elements inside it before the loop gets to them.
            if (!messages.last().numerus)
                messages.last().translations.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// The placeholders of a text: %1 to %99, and %n.
QStringList placeholdersOf(const QString& text)
{
    // Two digits are taken where there are two, so %12 is one placeholder and not %1 with a 2
    // after it.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(0));
    // Sorted and without repeats, the lists of two texts can be compared directly: "%2 of %1, %2"
    // and "%1 of %2" both give %1, %2. A translation may thus change the order of its placeholders
    // or use one twice.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The game's texts and Qt's own in one language for as long as this lives.
class InLanguage {
public:
    // Made before the window or box under test, so that their texts are looked up in this language
    // as they are built. In the tests with a window it is also declared first and so outlives the
    // window.
    explicit InLanguage(const QString& language)
    {
        // The game's texts come from the resources of the program and Qt's own, such as the OK of
        // a message box, from the folder of Qt's translations. If the first does not load, the
        // second is not tried, and loaded() tells the test that either is lacking.
        loaded_ = program_.load(QStringLiteral(":/translations/velmora_") + language)
            && qt_.load(QStringLiteral("qtbase_") + language, platform::qtTranslationsFolder());
        QCoreApplication::installTranslator(&program_);
        QCoreApplication::installTranslator(&qt_);
    }
    // The next row counts on this: menuBarFits measures an English window first, which is English
    // only if the translators of the row before are gone.
    ~InLanguage()
    {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&program_);
    }
    // The application keeps pointers to the two translators, so they must stay where they were
    // installed.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool loaded_ = false;
};

// Runs inspect on the modal box that open opens, and closes it.
void whileBoxShown(const std::function<void()>& open, const std::function<void(QDialog* box)>& inspect)
{
    // The timer is set before open is called, because open comes back only when the box is closed.
    // It fires in the event loop that the box runs meanwhile, and for that reason the references
    // to open and inspect are still good.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspect(box);
        // A check that fails in inspect returns from inspect alone, so the box is still closed
        // here and open can come back.
        box->done(QDialog::Accepted);
    });
    open();
}

// Where a label's single line of text would need more room than it has.
QString cutOff(const QLabel* label)
{
    // TextSingleLine counts a line break as a blank, so the width is that of the whole text on one
    // line. The answer is empty when the text fits, and otherwise the words for the failed check.
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    if (text.width() <= label->width() && text.height() <= label->height())
        return {};
    return QStringLiteral("%1: %2 x %3 pixels of text in %4 x %5: %6")
        .arg(label->objectName())
        .arg(text.width())
        .arg(text.height())
        .arg(label->width())
        .arg(label->height())
        .arg(label->text());
}

}

// Most tests have a row for each language and build their window or box anew in it, so no row
// depends on the one before. The sizes are compared with what the font asks for and not with fixed
// numbers of pixels.
class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLanguageIsThere();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void spokenLanguage_data();
    void spokenLanguage();
    void pluralFormsOfTheCount_data();
    void pluralFormsOfTheCount();
    void menuBarFits_data();
    void menuBarFits();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void aboutBoxTextsShowWhole_data();
    void aboutBoxTextsShowWhole();
    void instructionsShowWhole_data();
    void instructionsShowWhole();
};

void tst_Translations::initTestCase()
{
    // Every width and height measured below depends on the font, so it is set before the first
    // window is made.
    platform::useDialogFontAsDefault();
}

void tst_Translations::everyLanguageIsThere()
{
    // The sources are read from the source tree, so VELMORA_SOURCE_DIR has to be set for the test
    // run. Unset, it leaves "/translations", where the files are not found.
    const QString folder = qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/translations");
    QStringList sources = QDir(folder).entryList({QStringLiteral("velmora_*.ts")}, QDir::Files);
    // English's file holds its plural forms.
    QStringList expected{QStringLiteral("velmora_en.ts")};
    for (const QString& language : kLanguages)
        expected.append(QStringLiteral("velmora_%1.ts").arg(language));
    sources.sort();
    expected.sort();
    // The comparison works both ways: a language without its file fails, and so does a file whose
    // language is not in kLanguages.
    QCOMPARE(sources, expected);
    // The .ts file alone is not enough, as the program loads the compiled .qm from its resources.
    for (const QString& language : kLanguages)
        QVERIFY2(QFile::exists(QStringLiteral(":/translations/velmora_%1.qm").arg(language)), qPrintable(language));
}

void tst_Translations::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/translations");
    // English has this one row, and each other language has two, one for the game's texts and one
    // for the desktop's: 21 rows for ten languages.
    QTest::addRow("en plurals") << folder + QStringLiteral("/velmora_en.ts");
    for (const QString& language : kLanguages) {
        QTest::addRow("%s", qPrintable(language)) << folder + QStringLiteral("/velmora_%1.ts").arg(language);
        QTest::addRow("%s desktop", qPrintable(language))
            << folder + QStringLiteral("/desktop/desktop_%1.ts").arg(language);
    }
}

void tst_Translations::everyMessageTranslated()
{
    QFETCH(QString, path);
    const QList<Message> messages = messagesOf(path);
    // Without this check a missing or empty file would pass, as the loop would have nothing to go
    // through.
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        // Any type at all fails, be it unfinished or a mark for a text that the code no longer
        // uses.
        QVERIFY2(message.state.isEmpty(), qPrintable(message.state + QStringLiteral(" ") + where));
        QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
        // A count comes in %n whether or not the English shows it.
        QStringList wanted = placeholdersOf(message.source);
        // The count is asked of each plural form, the one for a single marble too: "%n marble
        // left" passes, and a form with the number written out as a word does not.
        if (message.numerus && !wanted.contains(QStringLiteral("%n"))) {
            wanted.append(QStringLiteral("%n"));
            wanted.sort();
        }
        for (const QString& translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(where));
            // The lists must be equal, so a placeholder too many fails like one too few.
            QVERIFY2(placeholdersOf(translation) == wanted,
                     qPrintable(QStringLiteral("%1 -> %2").arg(where, translation)));
        }
    }
}

void tst_Translations::spokenLanguage_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("spoken");
    const QStringList all = kLanguages;
    QTest::newRow("none") << QStringList() << QStringLiteral("en");
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << QStringLiteral("en");
    QTest::newRow("German of Germany") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("de");
    QTest::newRow("German of Austria") << QStringList{QStringLiteral("de-AT")} << QStringLiteral("de");
    QTest::newRow("French of Canada") << QStringList{QStringLiteral("fr-CA")} << QStringLiteral("fr");
    QTest::newRow("Portuguese of Brazil") << QStringList{QStringLiteral("pt-BR")} << QStringLiteral("pt_BR");
    // A shared language is not enough here: Brazil's Portuguese is not given to Portugal, which
    // gets English.
    QTest::newRow("Portuguese of Portugal") << QStringList{QStringLiteral("pt-PT")} << QStringLiteral("en");
    QTest::newRow("Simplified Chinese") << QStringList{QStringLiteral("zh-Hans-CN")} << QStringLiteral("zh_CN");
    // The only Chinese in the list is the simplified one, so a desktop in the traditional script
    // gets English.
    QTest::newRow("Traditional Chinese") << QStringList{QStringLiteral("zh-Hant-TW")} << QStringLiteral("en");
    QTest::newRow("Japanese") << QStringList{QStringLiteral("ja-JP"), QStringLiteral("ja")} << QStringLiteral("ja");
    // The desktop's list is in order of preference, and a language the game lacks is passed over
    // for the next.
    QTest::newRow("Swedish, then German")
        << QStringList{QStringLiteral("sv-SE"), QStringLiteral("de-DE")} << QStringLiteral("de");
    // English counts as a language the game speaks although kLanguages lacks it. It is taken when
    // its turn comes, and not passed over as Swedish is.
    QTest::newRow("English, then German")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << QStringLiteral("en");
    QTest::newRow("Swedish alone") << QStringList{QStringLiteral("sv-SE")} << QStringLiteral("en");
}

void tst_Translations::spokenLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, spoken);
    QCOMPARE(translations::spokenLanguage(desktop, kLanguages), spoken);
}

void tst_Translations::pluralFormsOfTheCount_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    QTest::newRow("English, one") << QStringLiteral("en") << 1 << QStringLiteral("1 marble left");
    QTest::newRow("English, many") << QStringLiteral("en") << 31 << QStringLiteral("31 marbles left");
    QTest::newRow("German, one") << QStringLiteral("de") << 1 << QStringLiteral("noch 1 Murmel");
    QTest::newRow("German, many") << QStringLiteral("de") << 31 << QStringLiteral("noch 31 Murmeln");
    QTest::newRow("French, one") << QStringLiteral("fr") << 1 << QStringLiteral("1 bille restante");
    QTest::newRow("French, many") << QStringLiteral("fr") << 2 << QStringLiteral("2 billes restantes");
    // Polish and Russian have a form for a few and one for many.
    QTest::newRow("Polish, one") << QStringLiteral("pl") << 1 << QStringLiteral("została 1 kulka");
    QTest::newRow("Polish, few") << QStringLiteral("pl") << 3 << QStringLiteral("zostały 3 kulki");
    QTest::newRow("Polish, many") << QStringLiteral("pl") << 5 << QStringLiteral("zostało 5 kulek");
    // 12 ends in 2 like 22 but takes the form for many, as 12 to 14 do in Polish. The next row has
    // 22 back at the form for a few, so the two together show that the rule looks at the last two
    // digits.
    QTest::newRow("Polish, twelve") << QStringLiteral("pl") << 12 << QStringLiteral("zostało 12 kulek");
    QTest::newRow("Polish, twenty-two") << QStringLiteral("pl") << 22 << QStringLiteral("zostały 22 kulki");
    QTest::newRow("Russian, one") << QStringLiteral("ru") << 1 << QStringLiteral("остался 1 шарик");
    // In Russian 21 takes the form of 1, while 11, two rows on, takes the one for many.
    QTest::newRow("Russian, twenty-one") << QStringLiteral("ru") << 21 << QStringLiteral("остался 21 шарик");
    QTest::newRow("Russian, few") << QStringLiteral("ru") << 3 << QStringLiteral("осталось 3 шарика");
    QTest::newRow("Russian, eleven") << QStringLiteral("ru") << 11 << QStringLiteral("осталось 11 шариков");
    // Japanese has one form.
    QTest::newRow("Japanese, one") << QStringLiteral("ja") << 1 << QStringLiteral("残り 1 個");
    QTest::newRow("Japanese, many") << QStringLiteral("ja") << 31 << QStringLiteral("残り 31 個");
}

void tst_Translations::pluralFormsOfTheCount()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, said);
    // This translator is loaded but not installed, so the answer comes from this one file. The
    // English row also shows that the compiled file of the English plurals is in the program.
    QTranslator texts;
    QVERIFY(texts.load(QStringLiteral(":/translations/velmora_") + language));
    // QTranslator picks the plural form by the count but leaves %n in the text.
    // QCoreApplication::translate would put the number in, so the test does it here.
    QCOMPARE(texts.translate("Announcements", "%n marbles left", nullptr, count)
                 .replace(QStringLiteral("%n"), QString::number(count)),
             said);
}

// The access key, About box and instructions tests take their rows from here too, so a column
// added here reaches them as well.
void tst_Translations::menuBarFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Translations::menuBarFits()
{
    QFETCH(QString, language);
    // The English bar is the measure of one line. It is taken from a window of its own, shown and
    // gone before the other language is installed.
    int englishHeight = 0;
    {
        frmVelmora english;
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));
        englishHeight = english.findChild<QMenuBar*>()->height();
    }
    const InLanguage translated(language);
    QVERIFY(translated.loaded());
    frmVelmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* bar = window.findChild<QMenuBar*>();
    auto* game = window.findChild<QMenu*>(QStringLiteral("mnuGame"));
    // A title still in English would fit and prove nothing, so the translation must have reached
    // the menu.
    QVERIFY(game->title() != QLatin1String("&Game"));
    // Japanese and Chinese letters stand a little taller than Latin ones.
    QVERIFY2(bar->height() < 2 * englishHeight, qPrintable(QString::number(bar->height())));
    // Both spacers and the title side by side on the bar's one line: a menu
    // that did not fit would be left out for the bar's extension button.
    const QRect title = bar->actionGeometry(game->menuAction());
    for (const char* spacer : {"a", "b"}) {
        const QRect spacerPlace = bar->actionGeometry(window.findChild<QMenu*>(QLatin1String(spacer))->menuAction());
        // An action that the bar has left out has no place, which gives an empty rectangle. The
        // right edge of a rectangle is its last column, so in a bar 200 pixels wide it may be 199
        // at most.
        QVERIFY2(!spacerPlace.isEmpty() && spacerPlace.right() < bar->width(), spacer);
        QCOMPARE(spacerPlace.top(), title.top());
    }
    // The window's mask is in window coordinates, so the title's place is carried over from the
    // bar's.
    const QRect titleInWindow(bar->mapTo(&window, title.topLeft()), title.size());
    const int middle = titleInWindow.center().y();
    // The mask is the shape of the window. Both ends of the title at half its height must lie in
    // it, or the round edge would cut into the text.
    QVERIFY2(window.mask().contains(QPoint(titleInWindow.left(), middle))
                 && window.mask().contains(QPoint(titleInWindow.right(), middle)),
             qPrintable(QStringLiteral("title from %1 to %2 at %3")
                            .arg(titleInWindow.left())
                            .arg(titleInWindow.right())
                            .arg(middle)));
}

void tst_Translations::accessKeysAreUnique_data()
{
    menuBarFits_data();
}

void tst_Translations::accessKeysAreUnique()
{
    QFETCH(QString, language);
    const InLanguage translated(language);
    QVERIFY(translated.loaded());
    // The window is never shown, as the texts of the menu's items are there without it.
    frmVelmora window;
    QStringList keys;
    for (const QAction* item : window.findChild<QMenu*>(QStringLiteral("mnuGame"))->actions()) {
        // The mnemonic is the letter after the ampersand as a key: "&New" gives Alt+N. An item
        // without one gives an empty sequence, and so would a separator, so the menu may hold
        // none.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
        QVERIFY2(!keys.contains(key.toString()), qPrintable(item->text()));
        keys.append(key.toString());
    }
    // The loop would pass over a command that had gone from the menu, so the count is checked as
    // well. It has to change with the menu.
    QCOMPARE(keys.size(), 7);
}

void tst_Translations::aboutBoxTextsShowWhole_data()
{
    menuBarFits_data();
}

void tst_Translations::aboutBoxTextsShowWhole()
{
    QFETCH(QString, language);
    const InLanguage translated(language);
    QVERIFY(translated.loaded());
    whileBoxShown([] { frmAbout::ShowAboutForm(QStringLiteral("Velmora"), std::nullopt); },
                  [](QDialog* box) {
                      for (const char* name : {"lblTitle", "lblInfo", "lblComments"}) {
                          const auto* label = box->findChild<QLabel*>(QLatin1String(name));
                          QVERIFY(label);
                          QVERIFY2(cutOff(label).isEmpty(), qPrintable(cutOff(label)));
                      }
                      const auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
                      // The size hint has room for the text and the button's frame, so a button at
                      // least that wide shows its text whole.
                      QVERIFY(ok->sizeHint().width() <= ok->width());
                  });
}

void tst_Translations::instructionsShowWhole_data()
{
    menuBarFits_data();
}

void tst_Translations::instructionsShowWhole()
{
    QFETCH(QString, language);
    const InLanguage translated(language);
    QVERIFY(translated.loaded());
    frmVelmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* instructions = window.findChild<QAction*>(QStringLiteral("mnuInstructions"));
    // Triggering the command opens the message box and comes back only when the box is closed, as
    // whileBoxShown needs.
    whileBoxShown([instructions] { instructions->trigger(); },
                  [](QDialog* box) {
                      QVERIFY(box->windowTitle() != QLatin1String("Velmora playing instructions"));
                      // Each line of the text on a line of its own: none
                      // broken in two, none cut short.
                      const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                      QVERIFY(text);
                      // Unlike in cutOff, no flag is given here, so line breaks count: the width
                      // is that of the longest line and the height that of all lines together. A
                      // narrower label would have to wrap or cut that line.
                      const QSize whole = text->fontMetrics().size(0, text->text());
                      QVERIFY2(text->width() >= whole.width() && text->height() >= whole.height(),
                               qPrintable(QStringLiteral("%1 x %2 pixels of text in %3 x %4")
                                              .arg(whole.width())
                                              .arg(whole.height())
                                              .arg(text->width())
                                              .arg(text->height())));
                      // Qt's own button says what the About box's does.
                      const auto* ok = box->findChild<QPushButton*>();
                      QVERIFY(ok);
                      // One text comes from Qt's translation and the other from the game's, so
                      // this also shows that both are in use. The ampersand is taken out because
                      // only one of the two may have an access key.
                      QCOMPARE(ok->text().remove(QLatin1Char('&')), QCoreApplication::translate("frmAbout", "OK"));
                  });
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
