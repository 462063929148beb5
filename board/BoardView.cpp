/*
 * Draws its visible BoardImage children in one paint pass and ignores focus changes.
 */
#include "board/BoardView.h"

#include "board/BoardImage.h"

#include <QPaintEvent>
#include <QPainter>

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // In the images' stacking order: a marble lies above its hole.
    for (QObject* child : children()) {
        const auto* image = qobject_cast<const BoardImage*>(child);
        // Hidden templates and images outside the region being repainted are skipped; children of
        // other types, such as the keyboard cursor, fail the cast.
        if (image != nullptr && image->isVisibleTo(this) && event->region().intersects(image->geometry()))
            painter.drawPixmap(image->pos(), image->pixmap());
    }
}

void BoardView::focusInEvent(QFocusEvent*)
{
}

void BoardView::focusOutEvent(QFocusEvent*)
{
}
