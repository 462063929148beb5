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

// A link's key opens it as soon as the toolkit offers it, with its time:
// the screen reader's copy of it has none, and a held key's repeat in it
// cannot be told from a new press.
bool LinkLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QLabel::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!earlyKeys_.offered(key, [this, key] { return actOn(key); }))
        return QLabel::event(event);
    // No shortcut of the dialog's takes it instead.
    event->accept();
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
    if (!earlyKeys_.delivered(event))
        actOn(event);
}

bool LinkLabel::actOn(const QKeyEvent* key)
{
    if (!opensLink(key))
        return false;
    if (!platform::isRepeatedPress(key))
        emit click();
    return true;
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
