#include "board/BorderCircle.h"

#include <QPainter>

namespace {
constexpr int kLineWidth = 3;
constexpr QColor kBorderBlue{0, 0, 255};
}

BorderCircle::BorderCircle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shpBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BorderCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBorderBlue, kLineWidth));
    // The whole line lies inside the box.
    const qreal inset = kLineWidth / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
