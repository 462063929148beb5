/*
 * A child widget that accepts drops and carries its pictures, and copies itself to make further
 * elements of its array.
 */
#include "board/BoardImage.h"

#include "board/BoardGeometry.h"

BoardImage::BoardImage(const QString& arrayName, std::int16_t index, QWidget* parent)
        : QLabel(parent), arrayName_(arrayName), index_(index)
{
    setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(index));
    resize(board::kImageSize, board::kImageSize);
    setAcceptDrops(true);
}

BoardImage* BoardImage::createElement(std::int16_t index) const
{
    auto* element = new BoardImage(arrayName_, index, parentWidget());
    element->setPixmap(pixmap());
    element->setDragImage(dragImage_);
    element->hide();
    return element;
}

// Left empty so that QLabel does not draw the pixmap a second time over the board's own painting.
void BoardImage::paintEvent(QPaintEvent*)
{
}
