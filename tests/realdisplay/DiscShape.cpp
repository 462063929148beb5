#include "DiscShape.h"

#include "BoardPixels.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

namespace discshape {

namespace {

QPoint onRimRay(double degrees, double distance)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = kRimCircle.center();
    return {int(std::floor(centre.x() + std::cos(angle) * distance)),
            int(std::floor(centre.y() - std::sin(angle) * distance))};
}

}

QPoint onEllipse(double degrees, double beyond)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = kEllipse.center();
    return QPointF(centre.x() + std::cos(angle) * (kEllipse.width() / 2 + beyond),
                   centre.y() - std::sin(angle) * (kEllipse.height() / 2 + beyond))
        .toPoint();
}

bool insideEllipse(QPoint pixel, double margin)
{
    const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - kEllipse.center();
    const double across = kEllipse.width() / 2 - margin;
    const double down = kEllipse.height() / 2 - margin;
    return std::pow(offset.x() / across, 2) + std::pow(offset.y() / down, 2) < 1.0;
}

void addPointsOutsideTheEllipse()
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

void addRaysAcrossTheRim()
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

void verifyRimOnRay(const QImage& shot, double degrees, int leastBluePixels)
{
    const double radius = kRimCircle.width() / 2;
    std::set<std::pair<int, int>> blue;
    QPoint outermostBlue;
    for (double distance = radius - 10; distance <= radius + 3; distance += 0.25) {
        const QPoint pixel = onRimRay(degrees, distance);
        if (boardpixels::isRingBlue(shot.pixelColor(pixel))) {
            blue.insert({pixel.x(), pixel.y()});
            outermostBlue = pixel;
        }
    }
    // A 3-pixel line, crossed at any slant.
    QVERIFY2(int(blue.size()) >= leastBluePixels && blue.size() <= 5, qPrintable(QString::number(blue.size())));
    QVERIFY(boardpixels::isBackground(shot.pixelColor(onRimRay(degrees, radius - 10))));
    QVERIFY(insideEllipse(outermostBlue, 0.0));
    QVERIFY(!insideEllipse(outermostBlue, 5.0));
}

void verifyGameTitleInsideTheDisc(const QImage& shot)
{
    const QRect band(QPoint(178, 20), QPoint(309, kMenuBarBottom));
    int titlePixels = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (insideEllipse({x, y}, 1.0) && shot.pixelColor(x, y).lightness() < 128)
                ++titlePixels;
    QVERIFY2(titlePixels >= 20, qPrintable(QString::number(titlePixels)));
}

}
