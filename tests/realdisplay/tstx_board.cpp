// The board as a player first sees it on a real X server: a round window in
// the middle of the screen, a blue rim, 32 marbles around the empty centre
// with the greyed count in it, the Game menu's title at the top of the disc;
// and the window manager's Alt+F4 ends the program.
#include "BoardPixels.h"
#include "X11Harness.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

using namespace boardpixels;
using namespace std::chrono_literals;

namespace {

// The window's shape, in window coordinates: the ellipse in the box
// (20, 19)-(467, 467), and the border circle in the box (21, 19)-(466, 464).
const QRectF kEllipse(20, 19, 447, 448);
const QRectF kRimCircle(21, 19, 445, 445);
constexpr double kRimWidth = 3.0;
constexpr int kMenuBarBottom = 37;

QPoint onEllipse(double degrees, double beyond)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = kEllipse.center();
    return QPointF(centre.x() + std::cos(angle) * (kEllipse.width() / 2 + beyond),
                   centre.y() - std::sin(angle) * (kEllipse.height() / 2 + beyond))
        .toPoint();
}

QPoint onRimRay(double degrees, double distance)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = kRimCircle.center();
    return {int(std::floor(centre.x() + std::cos(angle) * distance)),
            int(std::floor(centre.y() - std::sin(angle) * distance))};
}

bool insideEllipse(QPoint pixel, double margin)
{
    const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - kEllipse.center();
    const double across = kEllipse.width() / 2 - margin;
    const double down = kEllipse.height() / 2 - margin;
    return std::pow(offset.x() / across, 2) + std::pow(offset.y() / down, 2) < 1.0;
}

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
    void noDisplayGivesQtsMessageAndNoCrash();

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
    QTest::addColumn<QPoint>("point");
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("top right corner") << QPoint(469, 0);
    QTest::newRow("bottom left corner") << QPoint(0, 469);
    QTest::newRow("bottom right corner") << QPoint(469, 469);
    QTest::newRow("left of the box") << QPoint(19, 243);
    QTest::newRow("above the box") << QPoint(243, 18);
    QTest::newRow("right of the box") << QPoint(467, 243);
    QTest::newRow("below the box") << QPoint(243, 467);
    for (int degrees = 15; degrees < 360; degrees += 30)
        QTest::addRow("just outside at %d degrees", degrees) << onEllipse(degrees, 3.0);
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
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("leastBluePixels");
    const double radius = kRimCircle.width() / 2;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        // Near its top the circle runs behind the menu bar.
        if (onRimRay(degrees, radius).y() <= kMenuBarBottom + 4)
            continue;
        // The circle touches the ellipse at the top, so on the upper
        // diagonals the edge cuts into the line and leaves less of it.
        const bool wholeLine = insideEllipse(onRimRay(degrees, radius), 1.5);
        QTest::addRow("%d degrees", degrees) << double(degrees) << (wholeLine ? 2 : 1);
    }
}

void BoardOnScreenTest::rimRunsJustInsideTheEdge()
{
    QFETCH(double, degrees);
    QFETCH(int, leastBluePixels);
    const double radius = kRimCircle.width() / 2;
    std::set<std::pair<int, int>> blue;
    QPoint outermostBlue;
    for (double distance = radius - 10; distance <= radius + 3; distance += 0.25) {
        const QPoint pixel = onRimRay(degrees, distance);
        if (isRingBlue(shot_.pixelColor(pixel))) {
            blue.insert({pixel.x(), pixel.y()});
            outermostBlue = pixel;
        }
    }
    // A 3-pixel line, crossed at any slant.
    QVERIFY2(int(blue.size()) >= leastBluePixels && blue.size() <= 5, qPrintable(QString::number(blue.size())));
    QVERIFY(isBackground(shot_.pixelColor(onRimRay(degrees, radius - 10))));
    QVERIFY(insideEllipse(outermostBlue, 0.0));
    QVERIFY(!insideEllipse(outermostBlue, 5.0));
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
    // The part of the bar that the disc leaves visible, at the bar's height.
    const QRect band(QPoint(178, 20), QPoint(309, kMenuBarBottom));
    int titlePixels = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (insideEllipse({x, y}, 1.0) && shot_.pixelColor(x, y).lightness() < 128)
                ++titlePixels;
    QVERIFY2(titlePixels >= 20, qPrintable(QString::number(titlePixels)));
}

void BoardOnScreenTest::altF4EndsTheProgram()
{
    QVERIFY(x11_.activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(x11_.waitForExit(10s));
    QCOMPARE(x11_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11_.process().exitCode(), 0);
}

void BoardOnScreenTest::noDisplayGivesQtsMessageAndNoCrash()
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
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.readAllStandardError().contains("could not connect to display :65000"));
}

QTEST_GUILESS_MAIN(BoardOnScreenTest)
#include "tstx_board.moc"
