// The game on the session's accessibility bus, as a screen reader finds it,
// and the board played from the keyboard on a real X server: the same game
// as with the mouse, and a mouse player who sees nothing of the keyboard.
#include "AccessibleTree.h"
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "GameMenu.h"
#include "GameView.h"
#include "PlayedGame.h"
#include "ToolRun.h"
#include "X11Harness.h"
#include "support/Play.h"

#include <QTest>
#include <memory>

using namespace accessibletree;
using namespace boardpixels;
using namespace std::chrono_literals;
using board::MoveRecord;

Q_DECLARE_METATYPE(gamemenu::Item)

namespace {

void keys(const QString& keys)
{
    QVERIFY(X11Harness::pressKeys(keys));
}

// The keys of a move as a keyboard player presses them, from the cursor at
// cursor, which then stands on the move's target.
QString keysOf(MoveRecord move, int& cursor)
{
    const QStringList pressed = play::arrowsBetween(cursor, move.source)
        << QStringLiteral("space") << play::arrowOf(move);
    cursor = move.target;
    return pressed.join(QLatin1Char(' '));
}

// The keyboard cursor's red frame, anywhere in a shot.
bool showsCursorFrame(const QImage& shot)
{
    return countPixels(shot, shot.rect(),
                       [](QColor colour) { return colour.red() > 150 && colour.green() < 60 && colour.blue() < 60; })
        > 0;
}

}

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void treeAtTheStart();
    void treeFollowsAKeyboardMove();
    void keyboardGameIsTheMouseGame_data();
    void keyboardGameIsTheMouseGame();
    void mousePlayerNeverSeesTheCursor();
    void aboutBoxLinksAreLinks();
    void oneFocusInEachBox_data();
    void oneFocusInEachBox();

private:
    std::unique_ptr<X11Harness> x11_;
};

void AccessibilityTest::init()
{
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
}

void AccessibilityTest::cleanup()
{
    x11_.reset();
}

void AccessibilityTest::treeAtTheStart()
{
    const QStringList wanted{
        QStringLiteral("frame 'Velmora' '' [enabled,showing]"),
        QStringLiteral("panel '32 marbles, centre empty' '' [focusable,focused,enabled,showing]"),
        QStringLiteral("table cell 'D4, empty' '' [focusable,focused,enabled,showing]"),
        QStringLiteral("table cell 'D2, marble' '' [focusable,enabled,showing]"),
        QStringLiteral("table cell 'A4, marble' '' [focusable,enabled,showing]"),
        QStringLiteral("label '32 marbles left' '' []"),
        QStringLiteral("menu item 'Game' '' [enabled,showing]"),
        QStringLiteral("menu item 'New-Game' '' [enabled]"),
        QStringLiteral("menu item 'Redo' 'Shift+click' []"),
        QStringLiteral("menu item 'Undo' 'Ctrl+click' []"),
        QStringLiteral("check box 'Sound' '' [enabled,checked]"),
    };
    const QString lacks = treeLacks(wanted);
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
    const QStringList tree = accessibleTree();
    QCOMPARE(tree.filter(QStringLiteral("table cell ")).size(), 33);
    // Nothing is read out as a run of blanks: the spacer menus have no name.
    QCOMPARE(tree.filter(QStringLiteral("  ")).size(), 0);
    QCOMPARE(tree.filter(QRegularExpression(QStringLiteral("^menu item '' ''"))).size(), 2);
    // The board's own images are not there besides the holes.
    QCOMPARE(tree.filter(QStringLiteral("image")).size(), 0);
}

void AccessibilityTest::treeFollowsAKeyboardMove()
{
    int cursor = 24;
    keys(QStringLiteral("Up"));
    keys(keysOf({10, 24}, cursor));
    const QStringList wanted{
        QStringLiteral("panel '31 marbles' '' [focusable,focused,enabled,showing]"),
        QStringLiteral("table cell 'D4, marble' '' [focusable,focused,enabled,showing]"),
        QStringLiteral("table cell 'D3, empty' '' [focusable,enabled,showing]"),
        QStringLiteral("table cell 'D2, empty' '' [focusable,enabled,showing]"),
        QStringLiteral("label '31 marbles left' '' []"),
        QStringLiteral("menu item 'Undo' 'Ctrl+click' [enabled]"),
        QStringLiteral("menu item 'Redo' 'Shift+click' []"),
    };
    const QString lacks = treeLacks(wanted);
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
}

void AccessibilityTest::keyboardGameIsTheMouseGame_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("undoLast");
    QTest::newRow("three moves") << play::solution(3) << false;
    QTest::newRow("three moves, the last undone") << play::solution(3) << true;
}

void AccessibilityTest::keyboardGameIsTheMouseGame()
{
    QFETCH(QString, moves);
    QFETCH(bool, undoLast);
    const QList<MoveRecord> played = play::moves(moves);

    // With the mouse first.
    PlayedGame byMouse(*x11_);
    AudioRecorder mouseCues;
    QVERIFY(mouseCues.start());
    const qsizetype cues = played.size() + (undoLast ? 1 : 0);
    QVERIFY(byMouse.jump(played));
    if (undoLast) {
        // The undo's cue heard apart from the last move's, however late
        // that comes.
        mouseCues.waitForSounds(played.size());
        QVERIFY(x11_->click(kClientOrigin + play::kBackground, Qt::LeftButton, Qt::ControlModifier));
        byMouse.paper().undo();
    }
    const GameView mouseView = byMouse.shown();
    QCOMPARE(mouseView, byMouse.expected());
    const QStringList mouseMenu = awaitTree({}).filter(QRegularExpression(QStringLiteral("^menu item '(Undo|Redo)'")));
    mouseCues.waitForSounds(cues);
    QVERIFY(mouseCues.stop());

    // Then the same game by keyboard, in a new run of the program.
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
    AudioRecorder keyboardCues;
    QVERIFY(keyboardCues.start());
    int cursor = 24;
    keys(QStringLiteral("Up"));
    // Each move once the one before it shows, so that each cue is heard
    // apart, as with the mouse.
    ReferenceGame paper;
    for (qsizetype made = 0; made < played.size(); ++made) {
        keys(keysOf(played[made], cursor));
        QVERIFY(paper.jump(played[made]));
        QCOMPARE(GameView::await(*x11_, GameView::of(paper)), GameView::of(paper));
        keyboardCues.waitForSounds(made + 1);
    }
    if (undoLast)
        keys(QStringLiteral("ctrl+z"));
    QCOMPARE(GameView::await(*x11_, mouseView), mouseView);
    const QStringList keyboardMenu =
        awaitTree(mouseMenu).filter(QRegularExpression(QStringLiteral("^menu item '(Undo|Redo)'")));
    QCOMPARE(keyboardMenu, mouseMenu);
    keyboardCues.waitForSounds(cues);
    QVERIFY(keyboardCues.stop());
    QVERIFY2(keyboardCues.bursts().size() == mouseCues.bursts().size(),
             qPrintable(keyboardCues.burstsText() + QStringLiteral(" against ") + mouseCues.burstsText()));
}

// Played with the mouse alone, the window is drawn as it always was: no
// frame of the keyboard's cursor ever, and a key's cursor leaves no trace
// once a mouse press has hidden it.
void AccessibilityTest::mousePlayerNeverSeesTheCursor()
{
    const QImage start = x11_->steadyWindowShot();
    QVERIFY(!start.isNull());
    QVERIFY(!showsCursorFrame(start));

    keys(QStringLiteral("Up"));
    const QImage withCursor = x11_->steadyWindowShot(showsCursorFrame);
    QVERIFY2(!withCursor.isNull(), "the first key shows no cursor");
    QVERIFY(x11_->click(kClientOrigin + play::kBackground));
    const QImage afterPress = x11_->steadyWindowShot([](const QImage& shot) { return !showsCursorFrame(shot); });
    QVERIFY(!afterPress.isNull());
    QCOMPARE(afterPress, start);

    PlayedGame game(*x11_);
    for (const MoveRecord& move : play::kSolution.first(4)) {
        QVERIFY(game.jump(move));
        QCOMPARE(game.shown(), game.expected());
        QVERIFY(!showsCursorFrame(x11_->windowShot()));
    }
}

void AccessibilityTest::aboutBoxLinksAreLinks()
{
    QVERIFY(gamemenu::chooseByKeys(*x11_, gamemenu::Item::About));
    const QStringList wanted{
        QStringLiteral("link '%1' '' [focusable,enabled,showing]").arg(QStringLiteral(VELMORA_WEB_ADDRESS)),
        QStringLiteral("link '%1' '' [focusable,enabled,showing]").arg(QStringLiteral(VELMORA_EMAIL_ADDRESS)),
    };
    const QString lacks = treeLacks(wanted);
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
    keys(QStringLiteral("Escape"));
}

void AccessibilityTest::oneFocusInEachBox_data()
{
    QTest::addColumn<gamemenu::Item>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focused");
    const QString ok = QStringLiteral("push button 'OK' '' [focusable,focused,enabled,showing]");
    const QString link = QStringLiteral("link '%1' '' [focusable,focused,enabled,showing]");
    QTest::newRow("Instructions") << gamemenu::Item::Instructions << QString() << ok;
    QTest::newRow("About") << gamemenu::Item::About << QString() << ok;
    QTest::newRow("About, Tab") << gamemenu::Item::About << QStringLiteral("Tab")
                                << link.arg(QStringLiteral(VELMORA_WEB_ADDRESS));
    QTest::newRow("About, Shift+Tab") << gamemenu::Item::About << QStringLiteral("shift+Tab")
                                      << link.arg(QStringLiteral(VELMORA_EMAIL_ADDRESS));
}

// A box holds one focused object: the control that has its keyboard, and
// nothing that holds that control.
void AccessibilityTest::oneFocusInEachBox()
{
    QFETCH(gamemenu::Item, item);
    QFETCH(QString, typed);
    QFETCH(QString, focused);
    const bool about = item == gamemenu::Item::About;
    QVERIFY(gamemenu::chooseByKeys(*x11_, item));
    const QString box =
        x11_->waitForWindow(about ? QStringLiteral("Velmora") : QStringLiteral("Velmora playing instructions"));
    QVERIFY(!box.isEmpty());
    QVERIFY(X11Harness::waitForFocus(box));
    if (!typed.isEmpty())
        keys(typed);
    const QString lacks = treeLacks({focused});
    QVERIFY2(lacks.isEmpty(), qPrintable(lacks));
    // The box is the program's last window, its objects the tree's last lines.
    const QStringList tree = accessibleTree();
    const QString boxLine = about ? QStringLiteral("dialog 'Velmora'") : QStringLiteral("alert 'Velmora playing");
    const auto boxAt =
        std::find_if(tree.begin(), tree.end(), [&](const QString& line) { return line.startsWith(boxLine); });
    QVERIFY2(boxAt != tree.end(), qPrintable(tree.join(QStringLiteral("\n  "))));
    const QStringList inTheBox = QStringList(boxAt, tree.end()).filter(QStringLiteral("focused"));
    QVERIFY2(inTheBox == QStringList{focused}, qPrintable(inTheBox.join(QStringLiteral("\n  "))));
    keys(QStringLiteral("Escape"));
    QVERIFY(x11_->waitUntilClosed(box));
}

QTEST_GUILESS_MAIN(AccessibilityTest)
#include "tstx_accessibility.moc"
