#include "board/KeyboardCursor.h"

#include <QPainter>

namespace {

// The frame stands clear of the image, within the gap between neighbours.
constexpr int kMargin = 5;
constexpr QColor kFrameColour{192, 0, 0};
constexpr int kFrameWidth = 2;
constexpr int kPickedUpFrameWidth = 4;
// A lifted marble stands up and to the left of its hole; its shadow, down
// and to the right, is dark enough to stand out 3:1 from the pale board.
constexpr QPoint kLift{-3, -3};
constexpr QPoint kShadowOffset{2, 2};
constexpr QColor kShadowColour{40, 40, 40};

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

void KeyboardCursor::setPictures(const QPixmap& marble, const QPixmap& hole)
{
    marble_ = marble;
    hole_ = hole;
}

void KeyboardCursor::paintLiftedMarble(QPainter& painter) const
{
    const QRect image(QPoint(kMargin, kMargin), QSize(board::kImageSize, board::kImageSize));
    painter.save();
    // The marble's own image lies beneath, in its hole: the board's ground and
    // the empty ring cover it.
    painter.fillRect(image, parentWidget()->palette().color(QPalette::Window));
    painter.drawPixmap(image, hole_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadowColour);
    painter.drawEllipse(image.translated(kShadowOffset).adjusted(2, 2, -2, -2));
    painter.drawPixmap(image.translated(kLift), marble_);
    painter.restore();
}

void KeyboardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (pickedUp_)
        paintLiftedMarble(painter);
    const int width = pickedUp_ ? kPickedUpFrameWidth : kFrameWidth;
    painter.setPen(QPen(kFrameColour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
