// Draws the board's marble and hole pictures and the program's icons into the
// folder named on the command line.
//
// The board pictures carry a 1-bit mask, so their disc edge cannot be
// antialiased: the glass is painted large and scaled down, and the edge is a
// crisp dark outline on exactly the pixels of the hole's ring, which a marble
// laid over a hole therefore hides.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int boardPictureSize = 32;
constexpr int discDiameter = 31; // the ring and the marble fill the top-left 31 x 31 pixels
constexpr int supersampling = 16;
constexpr int paletteSize = 256;
constexpr std::array iconSizes{16, 22, 24, 32, 48, 64, 128, 256};

const QColor holeBlue(0, 0, 255);
const QColor outlineColour(0, 30, 52);
const QColor brightBlue(0, 204, 255);
const QColor deepBlue(0, 104, 152);

enum class DiscPart { inside, ring, outside };

// The ring is as thick as one pixel of the 1x picture at every scale.
DiscPart discPart(int x, int y, int scale)
{
    const double radius = discDiameter * scale / 2.0;
    const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
    if (distance >= radius)
        return DiscPart::outside;
    return distance >= radius - scale ? DiscPart::ring : DiscPart::inside;
}

// One ribbon of the swirl: it leaves the centre thin and widens as it winds
// out past the rim, where it is cut off along the disc. The cut is part of
// the path rather than a clip, which the scalable icon's format lacks.
QPainterPath swirlRibbon(QPointF centre, qreal radius, qreal startAngle, qreal widthAtRim)
{
    constexpr int steps = 120;
    constexpr qreal twist = 2.6;
    constexpr qreal reach = 1.15;
    QList<QPointF> leftEdge;
    QList<QPointF> rightEdge;
    for (int step = 0; step <= steps; ++step) {
        const qreal t = qreal(step) / steps;
        const qreal distance = reach * radius * t;
        const qreal angle = startAngle + twist * t;
        const QPointF along(reach * radius * std::cos(angle) - distance * twist * std::sin(angle),
                            reach * radius * std::sin(angle) + distance * twist * std::cos(angle));
        const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
        const qreal halfWidth = radius * widthAtRim * (0.1 + 0.9 * t * t) / 2;
        const QPointF onLine = centre + distance * QPointF(std::cos(angle), std::sin(angle));
        leftEdge.append(onLine + halfWidth * across);
        rightEdge.prepend(onLine - halfWidth * across);
    }
    QPainterPath ribbon;
    ribbon.addPolygon(QPolygonF(leftEdge + rightEdge));
    ribbon.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return ribbon.intersected(disc);
}

// Clear glass with a blue swirl inside, lit from the upper left: a crisp
// highlight there, and on the far side a crescent of the light that the
// glass gathers and throws back.
void paintGlass(QPainter& painter, QPointF centre, qreal radius)
{
    constexpr int ribbons = 3;
    constexpr qreal ribbonPhase = 0.35;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);

    const QPointF light = centre + QPointF(-0.4, -0.45) * radius;

    QRadialGradient glass(centre, radius, light);
    glass.setColorAt(0.0, QColor(255, 255, 255));
    glass.setColorAt(0.35, QColor(238, 242, 245));
    glass.setColorAt(0.75, QColor(200, 210, 218));
    glass.setColorAt(1.0, QColor(128, 142, 156));
    painter.fillPath(disc, glass);

    QRadialGradient deepSwirl(centre, radius, light);
    deepSwirl.setColorAt(0.3, brightBlue);
    deepSwirl.setColorAt(1.0, deepBlue);
    QRadialGradient brightSwirl(centre, radius, light);
    brightSwirl.setColorAt(0.5, brightBlue);
    brightSwirl.setColorAt(1.0, QColor(0, 150, 205));
    QRadialGradient paleSwirl(centre, radius, light);
    paleSwirl.setColorAt(0.0, QColor(170, 235, 255));
    paleSwirl.setColorAt(1.0, brightBlue);
    for (int ribbon = 0; ribbon < ribbons; ++ribbon) {
        const qreal angle = ribbonPhase + ribbon * 2 * std::numbers::pi / ribbons;
        painter.fillPath(swirlRibbon(centre, radius, angle, 0.5), deepSwirl);
        painter.fillPath(swirlRibbon(centre, radius, angle + 0.08, 0.2), brightSwirl);
        painter.fillPath(swirlRibbon(centre, radius, angle + 0.55, 0.12), paleSwirl);
    }

    // The rim seen through the glass is darker than the glass facing us.
    QRadialGradient rim(centre, radius);
    rim.setColorAt(0.7, QColor(40, 60, 80, 0));
    rim.setColorAt(1.0, QColor(40, 60, 80, 90));
    painter.fillPath(disc, rim);

    QPainterPath crescent;
    crescent.addEllipse(centre, 0.86 * radius, 0.86 * radius);
    QPainterPath cutAway;
    cutAway.addEllipse(centre + 0.3 * (light - centre), 0.9 * radius, 0.9 * radius);
    QRadialGradient glow(centre + 0.75 * (centre - light), 0.7 * radius);
    glow.setColorAt(0.0, QColor(235, 250, 255, 230));
    glow.setColorAt(1.0, QColor(235, 250, 255, 0));
    painter.fillPath(crescent.subtracted(cutAway), glow);

    // A broad faint reflection along the lit side, under the crisp highlight.
    QPainterPath sheen;
    sheen.addEllipse(centre, 0.92 * radius, 0.92 * radius);
    QPainterPath sheenCut;
    sheenCut.addEllipse(centre + 0.2 * (centre - light), 0.85 * radius, 0.85 * radius);
    QRadialGradient sheenLight(light, 0.9 * radius);
    sheenLight.setColorAt(0.0, QColor(255, 255, 255, 170));
    sheenLight.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(sheen.subtracted(sheenCut), sheenLight);

    QRadialGradient highlight(light, 0.26 * radius);
    highlight.setColorAt(0.0, QColor(255, 255, 255, 255));
    highlight.setColorAt(0.55, QColor(255, 255, 255, 240));
    highlight.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(disc, highlight);
}

// An icon's glass disc, its outline just inside its edge, filling a square
// of the given size on any paint device.
void paintIcon(QPainter& painter, qreal size, qreal outlineWidth)
{
    const qreal radius = size / 2;
    const QPointF centre(radius, radius);
    paintGlass(painter, centre, radius);
    if (outlineWidth > 0) {
        painter.setPen(QPen(outlineColour, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius - outlineWidth / 2, radius - outlineWidth / 2);
    }
}

// A glass disc filling a square of the given size, painted large and scaled
// down so that every pixel averages many samples.
QImage glassDisc(int size, qreal outlineWidth)
{
    const int largeSize = size * supersampling;
    QImage large(largeSize, largeSize, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    paintIcon(painter, largeSize, outlineWidth * supersampling);
    painter.end();
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Median cut over the opaque pixels, so the swirl's many blues keep their
// gradation in the few entries an indexed picture has.
QList<QRgb> medianCutPalette(const QImage& image, int colours)
{
    using Box = std::vector<QRgb>;
    const auto component = [](QRgb colour, int channel) {
        return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
    };
    const auto spread = [&](const Box& box, int channel) {
        const auto [low, high] = std::minmax_element(
            box.begin(), box.end(), [&](QRgb a, QRgb b) { return component(a, channel) < component(b, channel); });
        return component(*high, channel) - component(*low, channel);
    };
    const auto widestChannel = [&](const Box& box) {
        int widest = 0;
        for (int channel = 1; channel < 3; ++channel)
            if (spread(box, channel) > spread(box, widest))
                widest = channel;
        return widest;
    };

    std::vector<Box> boxes(1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                boxes.front().push_back(image.pixel(x, y));

    while (int(boxes.size()) < colours) {
        const auto box = std::max_element(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
            return spread(a, widestChannel(a)) < spread(b, widestChannel(b));
        });
        const int channel = widestChannel(*box);
        if (spread(*box, channel) == 0)
            break;
        std::sort(box->begin(), box->end(),
                  [&](QRgb a, QRgb b) { return component(a, channel) < component(b, channel); });
        Box upperHalf(box->begin() + box->size() / 2, box->end());
        box->resize(box->size() / 2);
        boxes.push_back(std::move(upperHalf));
    }

    QList<QRgb> palette;
    for (const Box& box : boxes) {
        std::array<long, 3> sums{};
        for (QRgb colour : box)
            for (int channel = 0; channel < 3; ++channel)
                sums[channel] += component(colour, channel);
        const long count = long(box.size());
        palette.append(qRgb(int(sums[0] / count), int(sums[1] / count), int(sums[2] / count)));
    }
    return palette;
}

QImage boardMarble(int scale)
{
    const int size = boardPictureSize * scale;
    // No painted outline: the crisp one goes onto the ring's pixels below.
    const QImage glass = glassDisc(discDiameter * scale, 0);
    QImage marble(size, size, QImage::Format_ARGB32);
    marble.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            switch (discPart(x, y, scale)) {
            case DiscPart::inside: marble.setPixel(x, y, glass.pixel(x, y) | 0xff000000); break;
            case DiscPart::ring: marble.setPixel(x, y, outlineColour.rgb()); break;
            case DiscPart::outside: break;
            }
        }
    }
    QList<QRgb> palette = medianCutPalette(marble, paletteSize - 1);
    palette.prepend(qRgba(0, 0, 0, 0));
    return marble.convertToFormat(QImage::Format_Indexed8, palette);
}

QImage boardHole(int scale)
{
    const int size = boardPictureSize * scale;
    QImage hole(size, size, QImage::Format_Indexed8);
    hole.setColorTable({qRgba(0, 0, 0, 0), holeBlue.rgb()});
    hole.fill(0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (discPart(x, y, scale) == DiscPart::ring)
                hole.setPixel(x, y, 1);
    return hole;
}

// The icon keeps the board marble's look, with an antialiased edge and the
// outline as thick as it is on the board, but never thinner than a pixel.
qreal iconOutlineWidth(int size)
{
    return std::max(1.0, qreal(size) / discDiameter);
}

QImage icon(int size)
{
    return glassDisc(size, iconOutlineWidth(size));
}

// The scalable icon is the largest one's drawing itself, its paths and
// gradients written out instead of its pixels.
bool saveScalableIcon(const QString& path)
{
    const int size = iconSizes.back();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Velmora"));
    svg.setDescription(QStringLiteral("A glass marble with a blue swirl"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    // The generator writes the painter's font with every group, though the
    // icon has no text: one of a real size keeps readers from complaining.
    painter.setFont(QFont(QStringLiteral("sans-serif"), 12));
    paintIcon(painter, size, iconOutlineWidth(size));
    return painter.end();
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output-folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    bool written = save(boardMarble(1), out.filePath(QStringLiteral("marble.png")))
        && save(boardMarble(2), out.filePath(QStringLiteral("marble@2x.png")))
        && save(boardHole(1), out.filePath(QStringLiteral("hole.png")))
        && save(boardHole(2), out.filePath(QStringLiteral("hole@2x.png")));
    for (int size : iconSizes)
        written = written && save(icon(size), out.filePath(QStringLiteral("icons/velmora-%1.png").arg(size)));
    written = written && saveScalableIcon(out.filePath(QStringLiteral("icons/velmora.svg")));
    return written ? 0 : 1;
}
