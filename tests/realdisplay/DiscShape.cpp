/*
 * Checks the outline of the disc and its blue rim in a shot, using points found from angles in
 * degrees, with 0 to the right and 90 at the top. Two functions fill QtTest data tables with
 * points and angles, and the verify functions test pixels against the same ellipse and circle. A
 * scale multiplies that geometry for shots drawn larger than the program's own pixels.
 */
#include "DiscShape.h"

#include "BoardPixels.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

namespace discshape {

namespace {

// The distance is taken as given and only the circle is scaled, so callers scale the distance
// themselves. The sine is subtracted because pixel rows count downwards, and floor picks the pixel
// that contains the point.
QPoint onRimRay(double degrees, double distance, double scale = 1.0)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = scaled(kRimCircle, scale).center();
    return {int(std::floor(centre.x() + std::cos(angle) * distance)),
            int(std::floor(centre.y() - std::sin(angle) * distance))};
}

}

// Lengthens both half axes by beyond, so a positive value lands outside the ellipse and a negative
// one inside.
QPoint onEllipse(double degrees, double beyond)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const QPointF centre = kEllipse.center();
    return QPointF(centre.x() + std::cos(angle) * (kEllipse.width() / 2 + beyond),
                   centre.y() - std::sin(angle) * (kEllipse.height() / 2 + beyond))
        .toPoint();
}

bool insideEllipse(QPoint pixel, double margin, double scale)
{
    const QRectF ellipse = scaled(kEllipse, scale);
    // Measured from the middle of the pixel, not its corner, so that opposite sides of the ellipse
    // are treated alike.
    const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - ellipse.center();
    // The margin shortens both half axes and is not scaled here; it must stay smaller than either
    // of them.
    const double across = ellipse.width() / 2 - margin;
    const double down = ellipse.height() / 2 - margin;
    return std::pow(offset.x() / across, 2) + std::pow(offset.y() / down, 2) < 1.0;
}

QRectF scaled(const QRectF& rect, double scale)
{
    // The position is scaled along with the size: a 30 by 40 rectangle at (10, 20) becomes 60 by
    // 80 at (20, 40) for a scale of 2.
    return {rect.topLeft() * scale, rect.size() * scale};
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
    // Twelve rows, from 15 to 345 degrees, each 3 pixels beyond the edge.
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

void verifyRimOnRay(const QImage& shot, double degrees, int leastBluePixels, double scale)
{
    const double radius = kRimCircle.width() / 2 * scale;
    // Steps of a quarter pixel meet the same pixel several times; the set counts it once.
    std::set<std::pair<int, int>> blue;
    QPoint outermostBlue;
    // Runs from the inside outwards, so the last blue pixel met is the outermost one.
    for (double distance = radius - 10 * scale; distance <= radius + 3 * scale; distance += 0.25) {
        const QPoint pixel = onRimRay(degrees, distance, scale);
        if (boardpixels::isRingBlue(shot.pixelColor(pixel))) {
            blue.insert({pixel.x(), pixel.y()});
            outermostBlue = pixel;
        }
    }
    // A line of 3 pixels of the program, crossed at any slant.
    QVERIFY2(int(blue.size()) >= leastBluePixels && double(blue.size()) <= 5 * scale,
             qPrintable(QString::number(blue.size())));
    // Background this far inside shows that the blue is a line and not a filled area.
    QVERIFY(boardpixels::isBackground(shot.pixelColor(onRimRay(degrees, radius - 10 * scale, scale))));
    // These two checks need a blue pixel to have been found, which the count above ensures when at
    // least one is asked for. Together they hold the line's outer side between the edge and 5
    // program pixels within it.
    QVERIFY(insideEllipse(outermostBlue, 0.0, scale));
    QVERIFY(!insideEllipse(outermostBlue, 5.0 * scale, scale));
}

// Counts dark pixels in the title's band, leaving out those within one program pixel of the edge
// or beyond it. The least number grows with the scale: 20 at scale 1, 40 at scale 2.
void verifyGameTitleInsideTheDisc(const QImage& shot, double scale)
{
    const QRect band = scaled(QRect(QPoint(178, 20), QPoint(309, kMenuBarBottom)), scale).toRect();
    int titlePixels = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (insideEllipse({x, y}, scale, scale) && shot.pixelColor(x, y).lightness() < 128)
                ++titlePixels;
    QVERIFY2(titlePixels >= 20 * scale, qPrintable(QString::number(titlePixels)));
}

}
