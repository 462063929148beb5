// The board as the window builds it: where every image lies, what shows at
// the start, and the window's size and round shape at the screen's factor.
#include "board/BoardImage.h"
#include "board/frmVelmora.h"
#include "platform/text/DialogFont.h"
#include "platform/window/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using board::kCentre;

class BoardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::useDialogFontAsDefault(); }
    void pointImages_data();
    void pointImages();
    void marbleLiesAboveHole();
    void counterStartsInCentre();
    void windowSizeAndRegionFollowTwips();
    void framePartsAreCutToRegion_data();
    void framePartsAreCutToRegion();
    void newGameRestoresStartButKeepsSound();
};

void BoardLayoutTest::pointImages_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<QPoint>("topLeft");
    for (int point = 0; point < board::kPointCount; ++point) {
        const int row = point / 7, column = point % 7;
        const bool cornerBlock = (row < 2 || row > 4) && (column < 2 || column > 4);
        QTest::addRow("%d", point) << point << !cornerBlock << QPoint(column * 50 + 74, row * 50 + 44);
    }
}

void BoardLayoutTest::pointImages()
{
    QFETCH(int, point);
    QFETCH(bool, onBoard);
    QFETCH(QPoint, topLeft);
    frmVelmora window;
    window.show();
    const auto p = static_cast<std::int16_t>(point);

    if (!onBoard) {
        const BoardImage* marble = window.marbleImage(p);
        const BoardImage* hole = window.holeImage(p);
        QVERIFY(marble == nullptr || !marble->isVisible());
        QVERIFY(hole == nullptr || !hole->isVisible());
        return;
    }
    QCOMPARE(window.holeImage(p)->geometry(), QRect(topLeft, QSize(32, 32)));
    QCOMPARE(window.marbleImage(p)->geometry(), QRect(topLeft, QSize(32, 32)));
    QVERIFY(window.holeImage(p)->isVisible());
    QCOMPARE(window.marbleImage(p)->isVisible(), p != kCentre);
    QCOMPARE(window.marbleImage(p)->dragImage().size(), QSize(32, 32));
}

void BoardLayoutTest::marbleLiesAboveHole()
{
    frmVelmora window;
    window.show();
    const QPoint middle = board::imageTopLeft(10) + QPoint(16, 16);
    QCOMPARE(window.client()->childAt(middle), window.marbleImage(10));
    window.marbleImage(10)->hide();
    QCOMPARE(window.client()->childAt(middle), window.holeImage(10));
    // The count lets the pointer through to the hole it sits in.
    QCOMPARE(window.client()->childAt(board::counterTopLeft(kCentre) + QPoint(8, 8)), window.holeImage(kCentre));
}

void BoardLayoutTest::counterStartsInCentre()
{
    frmVelmora window;
    window.show();
    const QLabel* counter = window.counter();
    QCOMPARE(counter->text(), QStringLiteral("32"));
    QCOMPARE(counter->pos(), QPoint(231, 203));
    QVERIFY(!counter->isEnabled());
    QVERIFY(counter->isVisible());
    QCOMPARE(counter->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

// The same twips give other pixel sizes at another factor; the region keeps
// its offsets, and the circle and the board keep their pixels.
void BoardLayoutTest::windowSizeAndRegionFollowTwips()
{
    struct Expected {
        QSize window;
        QRect regionBox;
        QSize counter;
    };
    const QMap<int, Expected> byFactor{
        {15, {QSize(470, 470), QRect(QPoint(20, 19), QPoint(466, 466)), QSize(17, 17)}},
        {12, {QSize(588, 588), QRect(QPoint(20, 19), QPoint(582, 582)), QSize(21, 21)}},
    };
    const int factor = platform::twipsPerPixelX();
    QVERIFY2(byFactor.contains(factor),
             qPrintable(QStringLiteral("no expectations at %1 twips per pixel").arg(factor)));
    const Expected expected = byFactor.value(factor);

    frmVelmora window;
    window.show();
    QCOMPARE(window.size(), expected.window);
    // The window manager is told it keeps that size, so a tiling one floats it.
    QCOMPARE(window.minimumSize(), expected.window);
    QCOMPARE(window.maximumSize(), expected.window);
    QCOMPARE(window.mask().boundingRect(), expected.regionBox);
    QCOMPARE(window.counter()->size(), expected.counter);
    QCOMPARE(window.client()->pos(), QPoint(4, 38));
    QCOMPARE(window.client()->findChild<QWidget*>(QStringLiteral("shpBorder"))->geometry(), QRect(17, -19, 445, 445));
    QCOMPARE(window.marbleImage(kCentre - 1)->pos(), QPoint(174, 194));
    // Outside the ellipse nothing is drawn or clicked; inside its corners
    // lie just within it.
    QVERIFY(!window.mask().contains(QPoint(30, 30)));
    QVERIFY(window.mask().contains(QPoint(expected.regionBox.center().x(), 20)));
}

// Where the window system does not clip a window to its region (Wayland),
// the menu bar's band and the client's ground would fill the corners.
void BoardLayoutTest::framePartsAreCutToRegion_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("menu bar") << QStringLiteral("QMenuBar");
    QTest::newRow("client") << QStringLiteral("frmVelmoraClient");
}

void BoardLayoutTest::framePartsAreCutToRegion()
{
    QFETCH(QString, part);
    frmVelmora window;
    window.show();
    QWidget* shown = part == QLatin1String("QMenuBar") ? window.findChild<QMenuBar*>() : window.client();
    QVERIFY(shown);
    const QRegion drawn = shown->mask().translated(shown->pos());
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, window.mask() & shown->geometry());
    QVERIFY(!drawn.contains(shown->geometry().topLeft()));
}

void BoardLayoutTest::newGameRestoresStartButKeepsSound()
{
    frmVelmora window;
    window.show();
    auto* undo = window.findChild<QAction*>(QStringLiteral("mnuUndo"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("mnuRedo"));
    auto* sound = window.findChild<QAction*>(QStringLiteral("mnuSound"));
    QVERIFY(undo && redo && sound);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled() && sound->isChecked());

    // A board in mid-game, set through the state the window keeps.
    for (std::int16_t point : {10, 17, 30, 31, 44})
        window.marbleImage(point)->hide();
    window.marbleImage(kCentre)->show();
    undo->setEnabled(true);
    redo->setEnabled(true);
    sound->setChecked(false);
    window.counter()->move(10, 10);

    window.NewGame();

    QCOMPARE(window.occupancy().count(), std::size_t{32});
    QVERIFY(!window.occupancy().test(kCentre));
    QCOMPARE(window.counter()->text(), QStringLiteral("32"));
    QCOMPARE(window.counter()->pos(), QPoint(231, 203));
    QCOMPARE(window.marblesLeft(), 32);
    QCOMPARE(window.moveNo(), 0);
    QCOMPARE(window.dragIndex(), 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QVERIFY(!sound->isChecked());
}

QTEST_MAIN(BoardLayoutTest)
#include "tst_board_layout.moc"
