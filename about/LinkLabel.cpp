#include "about/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonDown_ = true;
    emit mouseDown();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp();
    if (event->button() != Qt::LeftButton)
        return;
    // The label keeps the mouse from the press on, so a release dragged off
    // it still arrives here; only one back over the label clicks.
    const bool overLabel = rect().contains(event->position().toPoint());
    const bool clicked = leftButtonDown_ && overLabel;
    leftButtonDown_ = false;
    if (clicked)
        emit click();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget's own would take it for a press, and the release for a click.
    event->accept();
}
