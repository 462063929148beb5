#include "board/KeyboardCursor.h"

#include <QPainter>

namespace {

// The frame stands clear of the image, within the gap between neighbours.
constexpr int kMargin = 5;
constexpr QColor kFrameColour{192, 0, 0};
constexpr int kFrameWidth = 2;
constexpr int kPickedUpFrameWidth = 4;

}

KeyboardCursor::KeyboardCursor(QWidget* board) : QWidget(board)
{
    setObjectName(QStringLiteral("keyboardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(board::kImageSize + 2 * kMargin, board::kImageSize + 2 * kMargin);
    moveTo(point_);
    hide();
}

void KeyboardCursor::moveTo(std::int16_t point)
{
    point_ = point;
    move(board::imageTopLeft(point) - QPoint(kMargin, kMargin));
}

void KeyboardCursor::setPickedUp(bool pickedUp)
{
    pickedUp_ = pickedUp;
    update();
}

void KeyboardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = pickedUp_ ? kPickedUpFrameWidth : kFrameWidth;
    painter.setPen(QPen(kFrameColour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
