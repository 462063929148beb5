#include "board/DragImageWindow.h"

#include <QBitmap>
#include <QPainter>

DragImageWindow::DragImageWindow()
        : QWidget(nullptr,
                  Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput
                      | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("dragImage"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void DragImageWindow::showAt(const QPixmap& picture, QPoint globalPointer)
{
    picture_ = picture;
    const QSize size = picture.deviceIndependentSize().toSize();
    resize(size);
    // The pictures' mask is of one bit: cut to it, the window shows the
    // marble alone with a compositing manager and without one.
    const QBitmap mask = picture.mask();
    if (!mask.isNull())
        setMask(QBitmap::fromImage(mask.toImage().scaled(size)));
    follow(globalPointer);
    show();
}

void DragImageWindow::follow(QPoint globalPointer)
{
    move(globalPointer - rect().center());
}

void DragImageWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}
