#include "board/BorderCircle.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kLineWidth = 3;
constexpr QColor kBorderBlue{0, 0, 255};
}

BorderCircle::BorderCircle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shpBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool BorderCircle::insideRing(const QRect& area) const
{
    // The ring's inner edge, a pixel short for its antialiasing. The disc
    // is convex: an area whose corners lie in it lies in it whole.
    const QPointF centre = QRectF(rect()).center();
    const qreal radiusX = width() / 2.0 - kLineWidth - 1;
    const qreal radiusY = height() / 2.0 - kLineWidth - 1;
    const auto inside = [&](QPointF corner) {
        const qreal x = (corner.x() - centre.x()) / radiusX;
        const qreal y = (corner.y() - centre.y()) / radiusY;
        return x * x + y * y <= 1;
    };
    const QRectF box(area);
    return inside(box.topLeft()) && inside(box.topRight()) && inside(box.bottomLeft()) && inside(box.bottomRight());
}

void BorderCircle::paintEvent(QPaintEvent* event)
{
    // Drawing the whole ring costs far more than anything else on the
    // board: a change within it, a move or a dragged marble, leaves it be.
    if (std::all_of(event->region().begin(), event->region().end(),
                    [this](const QRect& area) { return insideRing(area); }))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBorderBlue, kLineWidth));
    // The whole line lies inside the box.
    const qreal inset = kLineWidth / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
