#include "board/DragImageWindow.h"

#include <QBitmap>
#include <QPainter>

DragImageWindow::DragImageWindow(QWidget* parent)
        : QWidget(parent,
                  parent != nullptr ? Qt::WindowFlags()
                                    : Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                          | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("dragImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide();
}

void DragImageWindow::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    const QSize size = picture.deviceIndependentSize().toSize();
    resize(size);
    // The pictures' mask is of one bit: cut to it, a window of its own shows
    // the marble alone, with a compositing manager and without one.
    if (!isWindow())
        return;
    const QBitmap mask = picture.mask();
    if (!mask.isNull())
        setMask(QBitmap::fromImage(mask.toImage().scaled(size)));
}

void DragImageWindow::follow(QPoint globalPointer)
{
    const QPoint topLeft = globalPointer - rect().center();
    move(isWindow() ? topLeft : parentWidget()->mapFromGlobal(topLeft));
}

void DragImageWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}
