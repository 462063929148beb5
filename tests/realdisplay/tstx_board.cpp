// The board as a player first sees it on a real X server: a round window in
// the middle of the screen, a blue rim, 32 marbles around the empty centre
// with the greyed count in it, the Game menu's title at the top of the disc;
// and the window manager's Alt+F4 ends the program.
#include "BoardPixels.h"
#include "DiscShape.h"
#include "X11Harness.h"

#include <QTest>
#include <cmath>

using namespace boardpixels;
using namespace discshape;
using namespace std::chrono_literals;

namespace {

bool insideRim(QPoint pixel)
{
    const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - kRimCircle.center();
    return std::hypot(offset.x(), offset.y()) < kRimCircle.width() / 2 - kRimWidth - 1;
}

}

class BoardOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowIsCentredAndSquare();
    void rootShowsOutsideTheEllipse_data();
    void rootShowsOutsideTheEllipse();
    void rimRunsJustInsideTheEdge_data();
    void rimRunsJustInsideTheEdge();
    void pointsShowTheStartingPosition_data();
    void pointsShowTheStartingPosition();
    void centreHoldsTheGreyedCount();
    void gameTitleLiesInsideTheDisc();
    void altF4EndsTheProgram();
    void noDisplayIsOnePlainLineAndNoCrash();

private:
    X11Harness x11_;
    QImage rootBefore_;
    QRect geometry_;
    QImage shot_;
};

void BoardOnScreenTest::initTestCase()
{
    rootBefore_ = X11Harness::screenshot();
    QVERIFY(!rootBefore_.isNull());
    QVERIFY(x11_.start());
    geometry_ = x11_.windowGeometry();
    // Painted: the background shows between the corner blocks' places.
    shot_ = x11_.steadyWindowShot([](const QImage& shot) { return isBackground(shot.pixelColor(120, 120)); });
    QVERIFY(!shot_.isNull());
}

void BoardOnScreenTest::windowIsCentredAndSquare()
{
    QCOMPARE(geometry_.size(), QSize(470, 470));
    const QSize screen = rootBefore_.size();
    QCOMPARE(geometry_.topLeft(), QPoint((screen.width() - 470) / 2, (screen.height() - 470) / 2));
}

void BoardOnScreenTest::rootShowsOutsideTheEllipse_data()
{
    addPointsOutsideTheEllipse();
}

void BoardOnScreenTest::rootShowsOutsideTheEllipse()
{
    QFETCH(QPoint, point);
    const QColor shown = shot_.pixelColor(point);
    QCOMPARE(shown, rootBefore_.pixelColor(geometry_.topLeft() + point));
    QVERIFY(!isBackground(shown));
}

void BoardOnScreenTest::rimRunsJustInsideTheEdge_data()
{
    addRaysAcrossTheRim();
}

void BoardOnScreenTest::rimRunsJustInsideTheEdge()
{
    QFETCH(double, degrees);
    QFETCH(int, leastBluePixels);
    verifyRimOnRay(shot_, degrees, leastBluePixels);
}

void BoardOnScreenTest::pointsShowTheStartingPosition_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            QTest::addRow("%d,%d", row, column) << row << column;
}

void BoardOnScreenTest::pointsShowTheStartingPosition()
{
    QFETCH(int, row);
    QFETCH(int, column);
    if (!isBoardPoint(row, column)) {
        const QRect image = imageRect(row, column);
        for (int y = image.top(); y <= image.bottom(); ++y)
            for (int x = image.left(); x <= image.right(); ++x)
                if (insideRim({x, y}))
                    QVERIFY2(isBackground(shot_.pixelColor(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    } else if (row == 3 && column == 3) {
        QVERIFY(showsEmptyHole(shot_, row, column));
    } else {
        QVERIFY(showsMarble(shot_, row, column));
    }
}

void BoardOnScreenTest::centreHoldsTheGreyedCount()
{
    const QRect counter = counterRect(3, 3);
    QVERIFY(countPixels(shot_, counter, isGreyedText) >= 20);
    const int otherColours = countPixels(shot_, counter, [](QColor colour) {
        return !isBackground(colour) && !isGreyedText(colour);
    });
    QCOMPARE(otherColours, 0);
}

void BoardOnScreenTest::gameTitleLiesInsideTheDisc()
{
    verifyGameTitleInsideTheDisc(shot_);
}

void BoardOnScreenTest::altF4EndsTheProgram()
{
    QVERIFY(x11_.activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(x11_.waitForExit(10s));
    QCOMPARE(x11_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11_.process().exitCode(), 0);
}

// With the player's own choice of platform too.
void BoardOnScreenTest::noDisplayIsOnePlainLineAndNoCrash()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(X11Harness::programPath(), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
             QByteArray("Velmora needs a graphical desktop and could not reach the display \":65000\".\n"));
}

QTEST_GUILESS_MAIN(BoardOnScreenTest)
#include "tstx_board.moc"
