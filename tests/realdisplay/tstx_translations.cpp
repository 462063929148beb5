// The game in the player's language on a real X server, the language taken
// from the environment as a desktop sets it: the menus and the counter as a
// screen reader finds them, both boxes, the access keys of the language, and
// the Game title inside the disc whatever its length, and the About box's
// texts whole on the screen.
#include "AccessibleTree.h"
#include "DiscShape.h"
#include "GameMenu.h"
#include "X11Harness.h"

#include <QTest>
#include <memory>

using namespace accessibletree;
using gamemenu::Item;

namespace {

// The desktop's environment with the language variables set as given, and
// the others of them unset.
QProcessEnvironment desktopIn(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

// The About box's labels of one line each, in its client area (twips
// turned to pixels at 96 dots per inch): their text, of a dark colour,
// must end inside them, clear of every edge, or it was cut off.
const QList<QRect> kAboutLabels{{54, 8, 184, 16}, {56, 80, 184, 17}, {56, 120, 184, 17}};

// How a label's text in a shot of the box is cut off at an edge of the
// label, or that none shows; empty if the text shows whole.
QString cutOffText(const QImage& box, const QRect& label)
{
    const auto dark = [&box](int x, int y) { return box.pixelColor(x, y).lightness() < 100; };
    int inside = 0;
    QStringList atEdges;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            if (!dark(x, y))
                continue;
            ++inside;
            if (x == label.right() || y == label.top() || y == label.bottom())
                atEdges << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    if (inside == 0)
        return QStringLiteral("no text in the label at %1,%2").arg(label.left()).arg(label.top());
    if (!atEdges.isEmpty())
        return QStringLiteral("text on the edge of the label at %1,%2: %3")
            .arg(label.left())
            .arg(label.top())
            .arg(atEdges.join(QLatin1Char(' ')));
    return {};
}

const QStringList kGerman{QStringLiteral("LANG=de_DE.UTF-8")};
const QStringList kJapanese{QStringLiteral("LANGUAGE=ja:de"), QStringLiteral("LANG=C.UTF-8")};

const QStringList kGermanMenu{
    QStringLiteral("menu item 'Spiel' '' [enabled,showing]"),
    QStringLiteral("menu item 'Über' '' [enabled]"),
    QStringLiteral("menu item 'Neues Spiel' '' [enabled]"),
    QStringLiteral("menu item 'Wiederholen' 'Umschalt+Klick' []"),
    QStringLiteral("menu item 'Rückgängig' 'Strg+Klick' []"),
    QStringLiteral("check box 'Ton' '' [enabled,checked]"),
    QStringLiteral("menu item 'Beenden' '' [enabled]"),
    QStringLiteral("label 'noch 32 Murmeln' '' []"),
};

}

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void menusInTheDesktopsLanguage_data();
    void menusInTheDesktopsLanguage();
    void boxesInTheLanguage_data();
    void boxesInTheLanguage();
    void accessKeysOfTheLanguage();

private:
    std::unique_ptr<X11Harness> x11_;
};

void TranslationsTest::cleanup()
{
    x11_.reset();
}

void TranslationsTest::menusInTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("wanted");

    QTest::newRow("German, from LANG") << kGerman << kGermanMenu;
    QTest::newRow("German, after Swedish in LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=sv:de"), QStringLiteral("LANG=en_US.UTF-8")} << kGermanMenu;
    QTest::newRow("French, from LC_ALL over LANG")
        << QStringList{QStringLiteral("LC_ALL=fr_FR.UTF-8"), QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{QStringLiteral("menu item 'Jeu' '' [enabled,showing]"),
                       QStringLiteral("menu item 'Nouvelle partie' '' [enabled]"),
                       QStringLiteral("menu item 'Rétablir' 'Maj+clic' []")};
    QTest::newRow("Japanese, first in LANGUAGE")
        << kJapanese
        << QStringList{QStringLiteral("menu item 'ゲーム(G)' '' [enabled,showing]"),
                       QStringLiteral("menu item '新しいゲーム(N)' '' [enabled]"),
                       QStringLiteral("menu item 'やり直し' 'Shift+クリック' []"),
                       QStringLiteral("menu item '元に戻す' 'Ctrl+クリック' []"),
                       QStringLiteral("check box 'サウンド(S)' '' [enabled,checked]"),
                       QStringLiteral("label '残り 32 個' '' []")};
    const QStringList englishMenu{QStringLiteral("menu item 'Game' '' [enabled,showing]"),
                                  QStringLiteral("menu item 'New-Game' '' [enabled]"),
                                  QStringLiteral("menu item 'Redo' 'Shift+click' []")};
    QTest::newRow("C.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8")} << englishMenu;
    QTest::newRow("English of the US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << englishMenu;
    // English before a language the game speaks is English.
    QTest::newRow("English, before German in LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=en_GB:de"), QStringLiteral("LANG=de_DE.UTF-8")} << englishMenu;
}

void TranslationsTest::menusInTheDesktopsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, wanted);
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start(X11Harness::programPath(), desktopIn(environment)));
    const QString lacks = treeLacks(wanted);
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
    // However long the title, it shows inside the disc.
    const QImage shot = x11_->steadyWindowShot();
    QVERIFY(!shot.isNull());
    discshape::verifyGameTitleInsideTheDisc(shot, 1.0);
}

void TranslationsTest::boxesInTheLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("instructionsTitle");
    QTest::addColumn<QStringList>("aboutBox");

    QTest::newRow("German") << kGerman << QStringLiteral("Velmora-Spielanleitung")
                            << QStringList{QStringLiteral("label 'Weitere Informationen:' '' [enabled,showing]"),
                                           QStringLiteral("label 'Fragen und Hinweise an:' '' [enabled,showing]"),
                                           QStringLiteral("label 'Velmora Version 1.0.1' '' [enabled,showing]"),
                                           QStringLiteral("push button 'OK' '' [focusable,focused,enabled,showing]")};
    QTest::newRow("Japanese") << kJapanese << QStringLiteral("Velmora の遊び方")
                              << QStringList{QStringLiteral("label '詳しい情報：' '' [enabled,showing]"),
                                             QStringLiteral("label 'ご質問・ご意見の送り先：' '' [enabled,showing]"),
                                             QStringLiteral("label 'Velmora バージョン 1.0.1' '' [enabled,showing]"),
                                             QStringLiteral("push button 'OK' '' [focusable,focused,enabled,showing]")};
}

void TranslationsTest::boxesInTheLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, instructionsTitle);
    QFETCH(QStringList, aboutBox);
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start(X11Harness::programPath(), desktopIn(environment)));

    QVERIFY(gamemenu::chooseByMouse(*x11_, Item::Instructions));
    const QString instructions = x11_->waitForWindow(instructionsTitle);
    QVERIFY(!instructions.isEmpty());
    QVERIFY(X11Harness::waitForFocus(instructions));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Return")));
    QVERIFY(X11Harness::waitUntilClosed(instructions));

    QVERIFY(gamemenu::chooseByMouse(*x11_, Item::About));
    const QString about = x11_->waitForWindow(QStringLiteral("Velmora"));
    QVERIFY(!about.isEmpty());
    const QString lacks = treeLacks(aboutBox);
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
    const QImage shot = X11Harness::steadyWindowShot(about);
    QVERIFY(!shot.isNull());
    for (const QRect& label : kAboutLabels)
        QVERIFY2(cutOffText(shot, label).isEmpty(), qPrintable(cutOffText(shot, label)));
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(X11Harness::waitUntilClosed(about));
}

// The Game menu opens with the access key of its title in the language,
// and its items answer to theirs.
void TranslationsTest::accessKeysOfTheLanguage()
{
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start(X11Harness::programPath(), desktopIn(kGerman)));
    QVERIFY(x11_->activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+s")));
    const QString menu = x11_->waitForWindow();
    QVERIFY(!menu.isEmpty());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("a")));
    const QString instructions = x11_->waitForWindow(QStringLiteral("Velmora-Spielanleitung"));
    QVERIFY(!instructions.isEmpty());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(X11Harness::waitUntilClosed(instructions));
}

QTEST_MAIN(TranslationsTest)
#include "tstx_translations.moc"
