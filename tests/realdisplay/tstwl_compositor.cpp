// The program as a player meets it on a Wayland compositor, natively where no
// X server runs beside it, and through Xwayland where one does (sway's own
// draws an X window's whole box, whatever its shape): a disc with the
// compositor's own background in its corners, the blue rim and the starting
// board; where the compositor takes the harness's pointer and keys (sway,
// weston and Mutter in a window), a move by pointer, no input outside the
// disc, the Game menu by Alt+G and by mouse, the About box, Exit and Alt+F4,
// and where the compositor leaves window frames to the program (weston,
// Mutter), the boxes' own title bars. CTest names the cases each compositor runs.
#include "BoardPixels.h"
#include "DiscShape.h"
#include "GameView.h"
#include "ToolRun.h"
#include "WaylandHarness.h"
#include "support/ReferenceGame.h"

#include <QTest>

using namespace boardpixels;
using namespace discshape;
using namespace std::chrono_literals;

namespace {

// The middle of the Game menu's title.
constexpr QPoint kMenuTitle{257, 29};
constexpr int kMenuItemCount = 7;
constexpr int kExitRow = 6;
// A point of the board's background, inside the disc, where no image lies.
constexpr QPoint kBoardBackground{100, 100};

}

class CompositorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyTheDiscsBoxIsPainted();
    void compositorShowsOutsideTheEllipse_data();
    void compositorShowsOutsideTheEllipse();
    void rimRunsJustInsideTheEdge_data();
    void rimRunsJustInsideTheEdge();
    void boardShowsTheStartingPosition();
    void gameTitleLiesInsideTheDisc();
    void compositorCentresTheWindow();
    void marbleMovesByPointer();
    void ctrlClickOutsideTheDiscMissesTheWindow();
    void gameMenuByAltG();
    void aboutBoxClosesWithEscape();
    void boxDrawsItsOwnTitleBar_data();
    void boxDrawsItsOwnTitleBar();
    void exitFromTheGameMenu();
    void altF4EndsTheProgram();

private:
    // What the window shows once it shows expected, or at the deadline.
    GameView shownOnceLike(const GameView& expected) const;
    // Alt+G, pressed again while no menu shows below the menu bar of before.
    // Qt holds keys back while its drag waits for the compositor to finish
    // it, and sway hands the keyboard back a moment after a box closes: a
    // player presses again, and so does the test.
    [[nodiscard]] bool openGameMenuByAltG(const QImage& before) const;
    // Where a box shows on the screen that was not in before, once it has
    // settled, or an invalid place.
    static QRect boxPlace(const QImage& before);
    // The pixels of a screen's area, in screen coordinates, that differ from
    // its ground.
    static QRect marksIn(const QImage& shot, const QRect& area, const QColor& ground);
    // The screen's part that changed from before to now, below the menu bar.
    // Where a popup shows in now that was not in before.
    QRect popupPlace(const QImage& before, const QImage& now = WaylandHarness::screenshot()) const;

    WaylandHarness wayland_;
    QImage shot_;
    ReferenceGame paper_;
};

void CompositorTest::initTestCase()
{
    QVERIFY(wayland_.start());
    shot_ = wayland_.steadyWindowShot([](const QImage& shot) { return isBackground(shot.pixelColor(120, 120)); });
    QVERIFY(!shot_.isNull());
}

// The program leaves the rest of its 470 x 470 box unpainted and
// transparent: neither Wayland nor sway's Xwayland cuts it to its shape.
void CompositorTest::onlyTheDiscsBoxIsPainted()
{
    QCOMPARE(wayland_.paintedArea().size(), kEllipse.size().toSize());
}

void CompositorTest::compositorShowsOutsideTheEllipse_data()
{
    addPointsOutsideTheEllipse();
    // Where the client's ground and the menu bar's band would show.
    QTest::newRow("client's top left corner") << QPoint(6, 40);
    QTest::newRow("client's bottom left corner") << QPoint(6, 464);
    QTest::newRow("menu bar's left end") << QPoint(8, 30);
    QTest::newRow("menu bar's right end") << QPoint(462, 30);
}

void CompositorTest::compositorShowsOutsideTheEllipse()
{
    QFETCH(QPoint, point);
    const QColor shown = shot_.pixelColor(point);
    QCOMPARE(shown, wayland_.screenBefore().pixelColor(wayland_.windowOrigin() + point));
    QVERIFY(!isBackground(shown));
}

void CompositorTest::rimRunsJustInsideTheEdge_data()
{
    addRaysAcrossTheRim();
}

void CompositorTest::rimRunsJustInsideTheEdge()
{
    QFETCH(double, degrees);
    QFETCH(int, leastBluePixels);
    verifyRimOnRay(shot_, degrees, leastBluePixels);
}

void CompositorTest::boardShowsTheStartingPosition()
{
    QCOMPARE(GameView::of(shot_), GameView::of(ReferenceGame()));
}

void CompositorTest::gameTitleLiesInsideTheDisc()
{
    verifyGameTitleInsideTheDisc(shot_);
}

// A Wayland client cannot place its window; sway centres a floating one,
// which a window of fixed size is. Through Xwayland the program centres it.
void CompositorTest::compositorCentresTheWindow()
{
    const QSize screen = wayland_.screenBefore().size();
    QCOMPARE(wayland_.windowOrigin(), QPoint((screen.width() - 470) / 2, (screen.height() - 470) / 2));
}

void CompositorTest::marbleMovesByPointer()
{
    const board::MoveRecord move{10, 24};
    QVERIFY(wayland_.drag(pointCentre(move.source), pointCentre(move.target)));
    QVERIFY(paper_.jump(move));
    QCOMPARE(shownOnceLike(GameView::of(paper_)), GameView::of(paper_));
}

// Outside the ellipse the window takes no input, even within the client
// area's rectangle. After two moves, a Ctrl+click there would take the
// second back; only the one inside the disc does.
void CompositorTest::ctrlClickOutsideTheDiscMissesTheWindow()
{
    const ReferenceGame afterFirstMove = paper_;
    const board::MoveRecord secondMove{31, 17};
    QVERIFY(wayland_.drag(pointCentre(secondMove.source), pointCentre(secondMove.target)));
    QVERIFY(paper_.jump(secondMove));
    QCOMPARE(shownOnceLike(GameView::of(paper_)), GameView::of(paper_));
    const QPoint clientCorner(30, 450);
    QVERIFY(!insideEllipse(clientCorner, 0.0));
    QVERIFY(wayland_.click(clientCorner, Qt::ControlModifier));
    QVERIFY(wayland_.click(kBoardBackground, Qt::ControlModifier));
    paper_ = afterFirstMove;
    QCOMPARE(shownOnceLike(GameView::of(paper_)), GameView::of(paper_));
}

// Alt+G opens the menu and N starts a new game.
void CompositorTest::gameMenuByAltG()
{
    QVERIFY(openGameMenuByAltG(WaylandHarness::screenshot()));
    QVERIFY(WaylandHarness::pressKey(QStringLiteral("n")));
    paper_.newGame();
    QCOMPARE(shownOnceLike(GameView::of(paper_)), GameView::of(paper_));
}

// The box shows over the screen, Escape closes it, and the game has the
// keyboard again: Alt+G, N still reach it.
void CompositorTest::aboutBoxClosesWithEscape()
{
    QVERIFY(wayland_.drag(pointCentre(10), pointCentre(24)));
    ReferenceGame afterOneMove;
    QVERIFY(afterOneMove.jump({10, 24}));
    QCOMPARE(shownOnceLike(GameView::of(afterOneMove)), GameView::of(afterOneMove));
    const QImage before = WaylandHarness::screenshot();
    QVERIFY(openGameMenuByAltG(before));
    QVERIFY(WaylandHarness::pressKey(QStringLiteral("a")));
    QTRY_VERIFY2_WITH_TIMEOUT(popupPlace(before).width() > 200, qPrintable(harness::rectText(popupPlace(before))),
                              20000);
    QVERIFY(WaylandHarness::pressKey(QStringLiteral("Escape")));
    QTRY_VERIFY2_WITH_TIMEOUT(!popupPlace(before).isValid(), qPrintable(harness::rectText(popupPlace(before))), 20000);
    QVERIFY(openGameMenuByAltG(before));
    QVERIFY(WaylandHarness::pressKey(QStringLiteral("n")));
    QCOMPARE(shownOnceLike(GameView::of(ReferenceGame())), GameView::of(ReferenceGame()));
}

void CompositorTest::boxDrawsItsOwnTitleBar_data()
{
    QTest::addColumn<QString>("menuKey");
    QTest::newRow("About") << QStringLiteral("a");
    QTest::newRow("Instructions") << QStringLiteral("i");
}

// weston and Mutter leave the frame to the program: the box's bar carries
// its title and a close button, no minimise or maximise; dragging the bar
// moves the box, the button closes it, and the game has the keyboard again.
void CompositorTest::boxDrawsItsOwnTitleBar()
{
    QFETCH(QString, menuKey);
    const QImage before = WaylandHarness::screenshot();
    QVERIFY(openGameMenuByAltG(before));
    QVERIFY(WaylandHarness::pressKey(menuKey));
    const QRect box = boxPlace(before);
    QVERIFY2(box.width() > 200 && box.height() > 150, qPrintable(harness::rectText(box)));
    // Mutter shows a box over the game, as a dialog box over its owner.
    if (qEnvironmentVariable("VELMORA_TEST_DESKTOP") == QLatin1String("mutter_windowed")) {
        const QRect game(wayland_.windowOrigin(), QSize(470, 470));
        QVERIFY2(
            std::abs(box.center().x() - game.center().x()) <= 8 && game.contains(box),
            qPrintable(
                QStringLiteral("the box at %1, the game at %2").arg(harness::rectText(box), harness::rectText(game))));
    }

    // Right of the title, where a frame puts its minimise and maximise
    // buttons, the bar is plain; right of that is its close button.
    const QImage shown = WaylandHarness::screenshot();
    const QColor barColour = shown.pixelColor(box.right() - 66, box.top() + 5);
    const QRect beforeClose = marksIn(shown, QRect(box.right() - 66, box.top() + 5, 36, 18), barColour);
    QVERIFY2(!beforeClose.isValid(),
             qPrintable(QStringLiteral("marks at %1 in the bar of the box at %2")
                            .arg(harness::rectText(beforeClose), harness::rectText(box))));
    const QRect closeMark = marksIn(shown, QRect(box.right() - 28, box.top() + 2, 26, 24), barColour);
    QVERIFY2(closeMark.isValid(), qPrintable(harness::rectText(box)));

    // Window coordinates are the harness's; the box's are made from the screen.
    const QPoint origin = wayland_.windowOrigin();
    const QPoint offset(-40, 30);
    QVERIFY(wayland_.drag(box.topLeft() + QPoint(12, 12) - origin, box.topLeft() + QPoint(12, 12) + offset - origin));
    const auto whereDragged = [&](const QRect& place) {
        return (place.topLeft() - (box.topLeft() + offset)).manhattanLength() <= 4;
    };
    const QRect moved = harness::waitForRect(
        [&] { return WaylandHarness::changedArea(before, WaylandHarness::screenshot()); }, whereDragged);
    QVERIFY2(whereDragged(moved),
             qPrintable(harness::rectText(box) + QStringLiteral(" moved to ") + harness::rectText(moved)));

    QVERIFY(wayland_.click(closeMark.center() + offset - origin));
    QVERIFY2(!harness::steadyShot(WaylandHarness::screenshot,
                                  [&](const QImage& shot) { return WaylandHarness::alike(shot, before); })
                  .isNull(),
             "the box did not close");
    QVERIFY(openGameMenuByAltG(before));
    QVERIFY(WaylandHarness::pressKey(QStringLiteral("Escape")));
    QVERIFY(!harness::steadyShot(WaylandHarness::screenshot, [&](const QImage& shot) {
                 return WaylandHarness::alike(shot, before);
             }).isNull());
}

void CompositorTest::exitFromTheGameMenu()
{
    const QImage before = WaylandHarness::screenshot();
    QVERIFY(wayland_.click(kMenuTitle));
    // Measured once the menu is drawn whole, not while it is drawn.
    const QImage shown = harness::steadyShot(
        WaylandHarness::screenshot, [&](const QImage& shot) { return popupPlace(before, shot).height() > 100; });
    QVERIFY(!shown.isNull());
    const QRect menu = popupPlace(before, shown);
    // The items are rows of one height, with no separator between them.
    const QPoint exitItem(menu.left() + menu.width() / 4,
                          menu.top() + menu.height() * (2 * kExitRow + 1) / (2 * kMenuItemCount));
    // The item under the pointer lights up once the menu has the pointer; a
    // press that comes before, sway may drop.
    QVERIFY(wayland_.moveTo(exitItem));
    const QPoint exitOnScreen = wayland_.windowOrigin() + exitItem;
    QVERIFY(!harness::steadyShot(WaylandHarness::screenshot, [&](const QImage& shot) {
                 return shot.pixel(exitOnScreen) != shown.pixel(exitOnScreen);
             }).isNull());
    QVERIFY(wayland_.click(exitItem));
    QVERIFY2(wayland_.waitForExit(20s),
             qPrintable(QStringLiteral("the menu at %1, Exit clicked at %2,%3")
                            .arg(harness::rectText(menu))
                            .arg(exitItem.x())
                            .arg(exitItem.y())));
    QCOMPARE(wayland_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(wayland_.process().exitCode(), 0);
}

// Nothing on sway binds Alt+F4: the window ends the program itself.
void CompositorTest::altF4EndsTheProgram()
{
    QVERIFY(WaylandHarness::pressAltKey(QStringLiteral("F4")));
    QVERIFY(wayland_.waitForExit(20s));
    QCOMPARE(wayland_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(wayland_.process().exitCode(), 0);
}

GameView CompositorTest::shownOnceLike(const GameView& expected) const
{
    const QImage shot =
        wayland_.steadyWindowShot([&](const QImage& candidate) { return GameView::of(candidate) == expected; });
    return GameView::of(shot.isNull() ? wayland_.windowShot() : shot);
}

bool CompositorTest::openGameMenuByAltG(const QImage& before) const
{
    constexpr int kPresses = 3;
    for (int press = 0; press < kPresses; ++press) {
        if (!WaylandHarness::pressAltKey(QStringLiteral("g")))
            return false;
        if (QTest::qWaitFor([&] { return popupPlace(before).height() > 100; }, 10000))
            return true;
    }
    qWarning("no menu below the menu bar after %d presses of Alt+G; the last change: %s", kPresses,
             qPrintable(harness::rectText(popupPlace(before))));
    return false;
}

QRect CompositorTest::marksIn(const QImage& shot, const QRect& area, const QColor& ground)
{
    QRect marks;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixelColor(x, y) != ground)
                marks |= QRect(x, y, 1, 1);
    return marks;
}

QRect CompositorTest::boxPlace(const QImage& before)
{
    const QImage shot = harness::steadyShot(WaylandHarness::screenshot, [&](const QImage& candidate) {
        return WaylandHarness::changedArea(before, candidate).width() > 200;
    });
    return shot.isNull() ? QRect() : WaylandHarness::changedArea(before, shot);
}

// In window coordinates.
QRect CompositorTest::popupPlace(const QImage& before, const QImage& now) const
{
    const int top = wayland_.windowOrigin().y() + kMenuBarBottom + 1;
    const QRect below(0, top, now.width(), now.height() - top);
    const QRect changed = WaylandHarness::changedArea(before.copy(below), now.copy(below));
    return changed.translated(below.topLeft() - wayland_.windowOrigin());
}

QTEST_GUILESS_MAIN(CompositorTest)
#include "tstwl_compositor.moc"
