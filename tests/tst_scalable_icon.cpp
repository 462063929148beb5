// The scalable icon and the PNG icons come from one painting
// (tools/make_pictures): rendered at the largest PNG's size, the SVG shows
// that PNG's picture but for the antialiasing of its edges.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

class ScalableIconTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheLargestPngIcon();
};

namespace {

int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

}

void ScalableIconTest::showsTheLargestPngIcon()
{
    const QString icons = qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/resources/icons/");
    const QImage png = QImage(icons + QStringLiteral("velmora-256.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(256, 256));
    QSvgRenderer svg(icons + QStringLiteral("velmora.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));

    QImage rendered(png.size(), QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();

    // Measured: 1.4 levels on average, 1.1 % of the pixels off by more than
    // 32, on the disc's edge and the highlight's; the icon mirrored is 57
    // levels and 43 % off.
    long total = 0;
    int farOff = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const int difference = largestChannelDifference(rendered.pixel(x, y), png.pixel(x, y));
            total += difference;
            farOff += difference > 32 ? 1 : 0;
        }
    const int pixels = png.width() * png.height();
    const double mean = double(total) / pixels;
    QVERIFY2(mean < 4, qPrintable(QStringLiteral("the pictures differ by %1 levels on average").arg(mean)));
    QVERIFY2(farOff < pixels * 3 / 100,
             qPrintable(QStringLiteral("%1 of %2 pixels differ by more than 32 levels").arg(farOff).arg(pixels)));
}

QTEST_MAIN(ScalableIconTest)
#include "tst_scalable_icon.moc"
