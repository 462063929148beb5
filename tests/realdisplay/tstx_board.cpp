// The board as a player first sees it on a real X server: a round window in
// the middle of the screen, a blue rim, 32 marbles around the empty centre
// with the greyed count in it, the Game menu's title at the top of the disc;
// and the window manager's Alt+F4 ends the program. On screens of 96, 120
// and 144 dots per inch, and with Qt's own scale factor 2, the window keeps
// its shape, scaled as Qt scales it (CMake runs the checks once per density).
#include "BoardPixels.h"
#include "DiscShape.h"
#include "ToolRun.h"
#include "X11Harness.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace boardpixels;
using namespace discshape;
using namespace std::chrono_literals;

namespace {

constexpr int kWindowSize = 470;

// Device pixels to a pixel of the program: the X server's dots per inch
// against the standard 96, which Qt turns into its scale factor, times the
// factor QT_SCALE_FACTOR asks for on top.
double deviceScale()
{
    const double dpi =
        qEnvironmentVariableIsSet("VELMORA_TEST_DPI") ? qEnvironmentVariable("VELMORA_TEST_DPI").toDouble() : 96.0;
    const double factor =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    return dpi / 96.0 * factor;
}

bool isWhole(double scale)
{
    return scale == std::round(scale);
}

// A pixel of the program as the device shows it: the device pixel under its
// middle.
QPoint onDevice(QPoint pixel, double scale)
{
    const QPointF middle = (QPointF(pixel) + QPointF(0.5, 0.5)) * scale;
    return {int(std::floor(middle.x())), int(std::floor(middle.y()))};
}

// A point's image as the device shows it, a pixel more all round for the
// rounding of a fractional scale.
QRect deviceImageRect(int row, int column, double scale)
{
    return scaled(imageRect(row, column), scale).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// A picture file's pixels as they are, whatever density its name gives.
QImage pixelsOf(const QString& picture)
{
    QImage pixels(picture);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// A picture as it shows on the pale yellow where it is transparent.
QImage onBackground(const QImage& picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(QColor(255, 255, 192));
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

int largestDifference(const QImage& shot, QPoint at, const QImage& picture)
{
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor shown = shot.pixelColor(at + QPoint(x, y));
            const QColor wanted = picture.pixelColor(x, y);
            largest = std::max({largest, std::abs(shown.red() - wanted.red()), std::abs(shown.green() - wanted.green()),
                                std::abs(shown.blue() - wanted.blue())});
        }
    return largest;
}

// The hole's blue ring: pure, or blended with the pale yellow where a
// fractional scale smooths it. No colour of the marble is as blue.
bool isRingTint(QColor colour)
{
    return colour.blue() >= 200 && colour.blue() - std::max(colour.red(), colour.green()) >= 60;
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
    void picturesShowPixelForPixel();
    void altF4EndsTheProgram();
    void rootShowsOutsideTheEllipseOnEachStart();
    void noDisplayIsOnePlainLineAndNoCrash_data();
    void noDisplayIsOnePlainLineAndNoCrash();

private:
    // The window's place when it stands in the middle of the screen: at a
    // whole scale exactly, at a fractional one within the pixel or two that
    // Qt's rounding of its own pixels costs.
    bool isCentred(const QRect& place) const;

    X11Harness x11_;
    double scale_ = deviceScale();
    QImage rootBefore_;
    QRect geometry_;
    QImage shot_;
};

bool BoardOnScreenTest::isCentred(const QRect& place) const
{
    const int sizeSlack = isWhole(scale_) ? 0 : 1;
    const int placeSlack = isWhole(scale_) ? 0 : 2;
    const QSize margin = (rootBefore_.size() - place.size()) / 2;
    return std::abs(place.width() - kWindowSize * scale_) <= sizeSlack && place.height() == place.width()
        && (place.topLeft() - QPoint(margin.width(), margin.height())).manhattanLength() <= placeSlack;
}

void BoardOnScreenTest::initTestCase()
{
    rootBefore_ = X11Harness::screenshot();
    QVERIFY(!rootBefore_.isNull());
    QVERIFY(x11_.start());
    geometry_ = x11_.waitForGeometry([this](const QRect& place) { return isCentred(place); });
    // Painted: the background shows between the corner blocks' places.
    const QPoint background = onDevice({120, 120}, scale_);
    shot_ =
        x11_.steadyWindowShot([background](const QImage& shot) { return isBackground(shot.pixelColor(background)); });
    QVERIFY(!shot_.isNull());
}

void BoardOnScreenTest::windowIsCentredAndSquare()
{
    QVERIFY2(isCentred(geometry_),
             qPrintable(QStringLiteral("the window stands at %1 on the %2x%3 screen, at scale %4")
                            .arg(harness::rectText(geometry_))
                            .arg(rootBefore_.width())
                            .arg(rootBefore_.height())
                            .arg(scale_)));
}

void BoardOnScreenTest::rootShowsOutsideTheEllipse_data()
{
    addPointsOutsideTheEllipse();
}

void BoardOnScreenTest::rootShowsOutsideTheEllipse()
{
    QFETCH(QPoint, point);
    const QPoint pixel = onDevice(point, scale_);
    const QColor shown = shot_.pixelColor(pixel);
    QCOMPARE(shown, rootBefore_.pixelColor(geometry_.topLeft() + pixel));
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
    verifyRimOnRay(shot_, degrees, leastBluePixels, scale_);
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
    const QRect image = deviceImageRect(row, column, scale_);
    const int ringPixels = countPixels(shot_, image, isRingTint);
    // Points inside a hole's ring that the counter never covers, as the
    // marble's image covers them too.
    const QList<QPoint> insideRing{{15, 4}, {4, 15}, {26, 15}, {15, 26}};
    const auto inside = [&](QPoint point) {
        return image.topLeft() + QPoint(1, 1) + (QPointF(point) * scale_).toPoint();
    };
    if (!isBoardPoint(row, column)) {
        // Inside the rim, which cuts off the corners of the outermost places.
        const QRectF rim = scaled(kRimCircle, scale_);
        const double inner = rim.width() / 2 - (kRimWidth + 1) * scale_;
        for (int y = image.top(); y <= image.bottom(); ++y)
            for (int x = image.left(); x <= image.right(); ++x) {
                const QPointF offset = QPointF(x + 0.5, y + 0.5) - rim.center();
                if (std::hypot(offset.x(), offset.y()) < inner)
                    QVERIFY2(isBackground(shot_.pixelColor(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    } else if (row == 3 && column == 3) {
        // A ring inscribed in 31 pixels has about 85 of them, and grows with the scale.
        QVERIFY2(ringPixels >= 60 * scale_, qPrintable(QString::number(ringPixels)));
        for (const QPoint point : insideRing)
            QVERIFY(isBackground(shot_.pixelColor(inside(point))));
    } else {
        // The marble covers its hole's ring wholly.
        QCOMPARE(ringPixels, 0);
        QVERIFY(isMarbleColour(shot_.pixelColor(image.center())));
        for (const QPoint point : insideRing)
            QVERIFY(isMarbleColour(shot_.pixelColor(inside(point))));
        QVERIFY(countPixels(shot_, image, isMarbleColour) >= image.width() * image.height() / 2);
    }
}

void BoardOnScreenTest::centreHoldsTheGreyedCount()
{
    const QRect counter = scaled(counterRect(3, 3), scale_).toAlignedRect();
    const int greyed = countPixels(shot_, counter, isGreyedText);
    QVERIFY2(greyed >= 20, qPrintable(QString::number(greyed)));
    const int otherColours =
        countPixels(shot_, counter, [](QColor colour) { return !isBackground(colour) && !isGreyedText(colour); });
    QCOMPARE(otherColours, 0);
}

void BoardOnScreenTest::gameTitleLiesInsideTheDisc()
{
    verifyGameTitleInsideTheDisc(shot_, scale_);
}

void BoardOnScreenTest::picturesShowPixelForPixel()
{
    if (!isWhole(scale_))
        QSKIP("at a fractional scale no picture can show pixel for pixel");
    const QString resources = qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/resources/");
    const QString suffix = scale_ == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale_);
    const QImage marble = onBackground(pixelsOf(resources + QStringLiteral("marble%1.png").arg(suffix)));
    const QImage ring = pixelsOf(resources + QStringLiteral("hole%1.png").arg(suffix));
    QCOMPARE(marble.width(), int(32 * scale_));

    // The marbles, ring and all; a picture drawn larger than it is would
    // blur them, and a ring drawn so would show past the marble's edge.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column) {
            if (!isBoardPoint(row, column) || (row == 3 && column == 3))
                continue;
            const QPoint at = (QPointF(imageRect(row, column).topLeft()) * scale_).toPoint();
            QVERIFY2(largestDifference(shot_, at, marble) <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(row).arg(column)));
        }
    // The empty centre's ring, pixel for pixel; the count inside it is not
    // part of the picture.
    const QPoint centre = (QPointF(imageRect(3, 3).topLeft()) * scale_).toPoint();
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x)
            if (qAlpha(ring.pixel(x, y)) == 255)
                QCOMPARE(shot_.pixelColor(centre + QPoint(x, y)), ring.pixelColor(x, y));
}

void BoardOnScreenTest::altF4EndsTheProgram()
{
    QVERIFY(x11_.activateWindow());
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(x11_.waitForExit(20s));
    QCOMPARE(x11_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x11_.process().exitCode(), 0);
}

// Start after start, each window alone on the screen: a compositing manager
// that shadows the window's whole box on some starts (xcompmgr with its
// shadows, from its very first) shows the square behind the disc on one of
// them at least. Points outside the ellipse well inside the box, where such a
// shadow is darkest.
void BoardOnScreenTest::rootShowsOutsideTheEllipseOnEachStart()
{
    constexpr int kStarts = 3;
    const QList<QPoint> inBoxCorners{onDevice({40, 40}, scale_), onDevice({429, 40}, scale_),
                                     onDevice({40, 429}, scale_), onDevice({429, 429}, scale_)};
    const QPoint background = onDevice({120, 120}, scale_);
    for (int start = 1; start <= kStarts; ++start) {
        X11Harness x11;
        QVERIFY(x11.start());
        const QRect place = x11.waitForGeometry([this](const QRect& at) { return isCentred(at); });
        const auto rootShows = [&](const QImage& shot) {
            return std::all_of(inBoxCorners.begin(), inBoxCorners.end(), [&](QPoint pixel) {
                return shot.pixelColor(pixel) == rootBefore_.pixelColor(place.topLeft() + pixel);
            });
        };
        const QImage shot = x11.steadyWindowShot(
            [&](const QImage& shown) { return isBackground(shown.pixelColor(background)) && rootShows(shown); });
        if (shot.isNull()) {
            const QImage last = x11.windowShot();
            QStringList seen;
            for (const QPoint pixel : inBoxCorners)
                seen << QStringLiteral("%1,%2 %3 (root %4)")
                            .arg(pixel.x())
                            .arg(pixel.y())
                            .arg(last.pixelColor(pixel).name(), rootBefore_.pixelColor(place.topLeft() + pixel).name());
            QFAIL(qPrintable(
                QStringLiteral("start %1 of %2: %3").arg(start).arg(kStarts).arg(seen.join(QStringLiteral(", ")))));
        }
    }
}

// Named by DISPLAY or, where DISPLAY names the session's display that
// answers, by Qt's own option, which wins; with the player's own choice of
// platform too.
void BoardOnScreenTest::noDisplayIsOnePlainLineAndNoCrash_data()
{
    QTest::addColumn<QString>("displayVariable");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("DISPLAY") << QStringLiteral(":65000") << QStringList();
    QTest::newRow("-display") << qEnvironmentVariable("DISPLAY") << QStringList{"-display", ":65000"};
}

void BoardOnScreenTest::noDisplayIsOnePlainLineAndNoCrash()
{
    QFETCH(QString, displayVariable);
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayVariable);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(X11Harness::programPath(), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
             QByteArray("Velmora needs a graphical desktop and could not reach the display \":65000\".\n"));
}

QTEST_GUILESS_MAIN(BoardOnScreenTest)
#include "tstx_board.moc"
