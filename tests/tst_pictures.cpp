// The committed board pictures, as the game loads them from its resources.

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ringBox = 31; // the ring and the marble fill the top-left 31 x 31 pixels at 1x

QString picture(const char* name, int scale)
{
    return QStringLiteral(":/%1%2.png").arg(QLatin1String(name), scale == 2 ? QStringLiteral("@2x") : QString());
}

QImage load(const char* name, int scale)
{
    QImage image(picture(name, scale));
    // A null image is 0 x 0, so loops over its pixels would check nothing. qFatal ends the whole
    // run, not just the current row.
    if (image.isNull())
        qFatal("cannot load %s", qPrintable(picture(name, scale)));
    return image;
}

// Partly transparent pixels count as not opaque, so the loops that skip them rely on the mask test
// to reject such alphas.
bool isOpaque(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha() == 255;
}

void addScaleRows()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

} // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void picturesAreIndexedWithAOneBitMask_data();
    void picturesAreIndexedWithAOneBitMask();
    void holeIsAThinBlueRingInTheTopLeft_data();
    void holeIsAThinBlueRingInTheTopLeft();
    void marbleHidesTheRingUnderADarkOutline_data();
    void marbleHidesTheRingUnderADarkOutline();
    void marbleIsBlueSwirledWhiteGlass_data();
    void marbleIsBlueSwirledWhiteGlass();
};

void tst_pictures::picturesAreIndexedWithAOneBitMask_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    // Four rows, each picture at both scales, tagged with the resource path so that a failure
    // names the file.
    for (const char* name : {"marble", "hole"})
        for (int scale : {1, 2})
            QTest::addRow("%s", qPrintable(picture(name, scale))) << QString::fromLatin1(name) << scale;
}

void tst_pictures::picturesAreIndexedWithAOneBitMask()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage image = load(qPrintable(name), scale);

    QCOMPARE(image.size(), QSize(32, 32) * scale);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.pixelColor(x, y).alpha();
            // QFAIL returns at the first bad pixel, and its message gives the alpha and the
            // position.
            if (alpha != 0 && alpha != 255)
                QFAIL(qPrintable(QStringLiteral("alpha %1 at (%2, %3)").arg(alpha).arg(x).arg(y)));
        }
}

void tst_pictures::holeIsAThinBlueRingInTheTopLeft_data()
{
    addScaleRows();
}

void tst_pictures::holeIsAThinBlueRingInTheTopLeft()
{
    QFETCH(int, scale);
    const QImage hole = load("hole", scale);
    // 31 at 1x and 62 at 2x, so the last column and row of the picture, two of each at 2x, must
    // stay clear.
    const int box = ringBox * scale;

    for (int y = 0; y < hole.height(); ++y)
        for (int x = 0; x < hole.width(); ++x) {
            if (!isOpaque(hole, x, y))
                continue;
            QVERIFY2(x < box && y < box, qPrintable(QStringLiteral("ring outside its box at (%1, %2)").arg(x).arg(y)));
            QCOMPARE(hole.pixelColor(x, y), QColor(0, 0, 255));
        }

    // Across the middle the ring is one 1x pixel thick at each side of its box
    // and clear in between, so the hole shows the board's ground inside.
    const int middle = 15 * scale;
    for (int i = 0; i < box; ++i) {
        // At 1x only 0 and 30 are on the ring; at 2x, where box is 62, they are 0, 1, 60 and 61.
        const bool onRing = i < scale || i >= box - scale;
        QCOMPARE(isOpaque(hole, i, middle), onRing);
        QCOMPARE(isOpaque(hole, middle, i), onRing);
    }
}

void tst_pictures::marbleHidesTheRingUnderADarkOutline_data()
{
    addScaleRows();
}

void tst_pictures::marbleHidesTheRingUnderADarkOutline()
{
    QFETCH(int, scale);
    const QImage marble = load("marble", scale);
    const QImage hole = load("hole", scale);

    // The hole's coordinates are used on the marble too, which needs both pictures to be the same
    // size; the mask test checks that.
    for (int y = 0; y < hole.height(); ++y)
        for (int x = 0; x < hole.width(); ++x) {
            if (!isOpaque(hole, x, y))
                continue;
            QVERIFY2(isOpaque(marble, x, y), qPrintable(QStringLiteral("ring shows at (%1, %2)").arg(x).arg(y)));
            // Lightness is the mean of the largest and smallest channel, so the ring's own blue,
            // at about 127, would fail here.
            QVERIFY2(marble.pixelColor(x, y).lightness() < 64,
                     qPrintable(QStringLiteral("outline not dark at (%1, %2)").arg(x).arg(y)));
        }

    const int last = marble.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY(!isOpaque(marble, corner.x(), corner.y()));
}

void tst_pictures::marbleIsBlueSwirledWhiteGlass_data()
{
    addScaleRows();
}

void tst_pictures::marbleIsBlueSwirledWhiteGlass()
{
    QFETCH(int, scale);
    const QImage marble = load("marble", scale);

    // The swirl's blues run from RGB(0, 104, 152) to RGB(0, 204, 255); both
    // ends must be there, not just something bluish.
    const auto closeTo = [](const QColor& colour, int red, int green, int blue) {
        // The three differences share one allowance: (8, 110, 160) is 8 + 6 + 8 = 22 from the deep
        // blue and passes, while (10, 114, 162) is 30 away and does not.
        return std::abs(colour.red() - red) + std::abs(colour.green() - green) + std::abs(colour.blue() - blue) <= 24;
    };
    bool deepBlue = false;
    bool brightBlue = false;
    bool white = false;
    for (int y = 0; y < marble.height(); ++y)
        for (int x = 0; x < marble.width(); ++x) {
            const QColor colour = marble.pixelColor(x, y);
            // A transparent pixel still has a colour in the palette, which must not count as one
            // that is seen.
            if (colour.alpha() != 255)
                continue;
            deepBlue = deepBlue || closeTo(colour, 0, 104, 152);
            brightBlue = brightBlue || closeTo(colour, 0, 204, 255);
            // The smallest channel decides, so (240, 250, 255) is white and (230, 255, 255) is
            // not. Like the blues, one such pixel anywhere is enough.
            white = white || std::min({colour.red(), colour.green(), colour.blue()}) >= 240;
        }
    QVERIFY(deepBlue);
    QVERIFY(brightBlue);
    QVERIFY(white);
}

QTEST_GUILESS_MAIN(tst_pictures)
#include "tst_pictures.moc"
