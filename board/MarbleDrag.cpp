#include "board/MarbleDrag.h"

#include "board/BoardImage.h"

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace board {

namespace {

QString marbleMimeType()
{
    return QStringLiteral("application/x-velmora-marble");
}

QByteArray encodeIndex(std::int16_t index)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << index;
    return bytes;
}

std::int16_t decodeIndex(const QByteArray& bytes)
{
    std::int16_t index = 0;
    QDataStream(bytes) >> index;
    return index;
}

// While a marble is dragged the pointer is the marble itself: the stock
// arrow beside it would hide the hole it is about to drop into.
QPixmap invisibleCursor()
{
    QPixmap cursor(1, 1);
    cursor.fill(Qt::transparent);
    return cursor;
}

}

void execMarbleDrag(BoardImage* marble)
{
    auto* data = new QMimeData;
    data->setData(marbleMimeType(), encodeIndex(marble->index()));

    auto* drag = new QDrag(marble);
    drag->setMimeData(data);
    drag->setPixmap(marble->dragImage());
    drag->setHotSpot(QPoint(marble->width() / 2, marble->height() / 2));
    drag->setDragCursor(invisibleCursor(), Qt::MoveAction);
    drag->exec(Qt::MoveAction);
}

BoardImage* draggedMarble(const QDropEvent* event, const QWidget* window)
{
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasFormat(marbleMimeType()))
        return nullptr;
    auto* source = qobject_cast<BoardImage*>(event->source());
    if (source == nullptr || source->window() != window || source->index() != decodeIndex(data->data(marbleMimeType())))
        return nullptr;
    return source;
}

}
