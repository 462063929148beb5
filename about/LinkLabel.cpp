#include "about/LinkLabel.h"

#include "platform/window/KeyRepeat.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // A held Return or Space opens the link once, however the platform
    // marks its repeats.
    platform::watchKeyRepeats();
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

bool LinkLabel::opensLink(const QKeyEvent* key)
{
    const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    return opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// With a screen reader, the accessibility bridge holds each key until the
// reader has looked at it, and then delivers a copy that carries no time,
// in which a held key's repeat cannot be told from a new press. The link
// acts on its keys when they are first offered, with their time, and passes
// over their delivery. Keypad keys may be the reader's commands and wait
// for it.
bool LinkLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QLabel::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!opensLink(key) || key->modifiers().testFlag(Qt::KeypadModifier))
        return QLabel::event(event);
    // No shortcut of the dialog's takes it instead.
    event->accept();
    // The bridge's copy is offered once more on its way, without a time.
    if (key->timestamp() == 0)
        return true;
    ++keysActedEarly_;
    if (!platform::isRepeatedPress(key))
        emit click();
    return true;
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (!opensLink(event)) {
        // Escape and the rest go on to the dialog.
        QLabel::keyPressEvent(event);
        return;
    }
    // Taken, the repeats too, so that Return does not press the dialog's
    // default button instead.
    event->accept();
    if (keysActedEarly_ > 0) {
        --keysActedEarly_;
        return;
    }
    if (!platform::isRepeatedPress(event))
        emit click();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Round the text, as the style frames a focused control; the style
    // itself leaves it out unless the focus came by keyboard.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = style()
                     ->itemTextRect(fontMetrics(), contentsRect(), static_cast<int>(alignment()), true, text())
                     .adjusted(-1, 0, 1, 0)
                     .intersected(rect());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
