#include "board/KeyboardPlay.h"

#include "board/BoardImage.h"
#include "board/KeyboardCursor.h"
#include "board/frmVelmora.h"
#include "platform/window/KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyboardPlay::KeyboardPlay(frmVelmora* window)
        : QObject(window), window_(window), cursor_(new KeyboardCursor(window->client()))
{
    platform::watchKeyRepeats();
    cursor_->setPictures(window->windowIcon().pixmap(QSize(board::kImageSize, board::kImageSize)),
                         window->holeImage(0)->pixmap());
    connect(window, &frmVelmora::newGameStarted, this, &KeyboardPlay::putDownForTheBoardsChange);
    connect(window, &frmVelmora::moveUndone, this, &KeyboardPlay::putDownForTheBoardsChange);
    connect(window, &frmVelmora::moveRedone, this, &KeyboardPlay::putDownForTheBoardsChange);
}

// The board acts on its keys as soon as the toolkit offers them, before a
// screen reader has looked at them: busy with the news of the key before,
// the reader would hold each one up to a tenth of a second.
bool KeyboardPlay::keyOffered(const QKeyEvent* key)
{
    return earlyKeys_.offered(key, [this, key] { return actOn(key); });
}

bool KeyboardPlay::keyDelivered(const QKeyEvent* key)
{
    return earlyKeys_.delivered(key) || actOn(key);
}

bool KeyboardPlay::actOn(const QKeyEvent* key)
{
    if (!boardKey(key))
        return false;
    drawNow();
    return true;
}

// The repaint waits behind whatever else is queued, and with a screen reader
// that is the reader's questions about the news of the key, a few hundred of
// them: the board is drawn before they are answered.
void KeyboardPlay::drawNow()
{
    QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
}

bool KeyboardPlay::boardKey(const QKeyEvent* key)
{
    using board::Direction;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool repeated = platform::isRepeatedPress(key);
    if (!repeated)
        jumpArrowHeld_ = 0;
    // The same keys on every platform, whatever its own undo and redo keys.
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (ctrl && key->key() == Qt::Key_Z) {
        if (window_->canUndo())
            window_->UndoMove();
        else
            emit nothingToUndo();
        return true;
    }
    if ((ctrl && key->key() == Qt::Key_Y)
        || (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_Z)) {
        if (window_->canRedo())
            window_->RedoMove();
        else
            emit nothingToRedo();
        return true;
    }
    std::optional<Direction> direction;
    switch (key->key()) {
    case Qt::Key_Left: direction = Direction::Left; break;
    case Qt::Key_Right: direction = Direction::Right; break;
    case Qt::Key_Up: direction = Direction::Up; break;
    case Qt::Key_Down: direction = Direction::Down; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: break;
    default: return false;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    // The first key only shows where the cursor stands.
    if (cursor_->isHidden()) {
        cursor_->show();
        cursor_->raise();
        emit cursorShown();
        return true;
    }
    if (direction) {
        // A held arrow that made a jump would walk the cursor on from
        // where the marble landed.
        if (repeated && jumpArrowHeld_ == key->key())
            return true;
        if (!cursor_->isPickedUp())
            stepCursor(*direction);
        else if (jumpPickedUpMarble(*direction))
            jumpArrowHeld_ = key->key();
        return true;
    }
    // A held Space would pick up and put down by turns.
    if (!repeated)
        togglePickUp(key->key() == Qt::Key_Escape);
    return true;
}

void KeyboardPlay::stepCursor(board::Direction direction)
{
    const std::optional<std::int16_t> next = board::pointToward(cursor_->point(), direction);
    if (!next) {
        emit edgeReached(cursor_->point(), direction);
        return;
    }
    cursor_->moveTo(*next);
    emit cursorMoved();
}

bool KeyboardPlay::jumpPickedUpMarble(board::Direction direction)
{
    const std::int16_t source = cursor_->point();
    const std::optional<std::int16_t> target = board::pointToward(source, direction, 2);
    if (!target || !window_->applyMove(source, *target)) {
        emit jumpRefused(source, direction);
        return false;
    }
    cursor_->setPickedUp(false);
    cursor_->moveTo(*target);
    emit cursorMoved();
    return true;
}

void KeyboardPlay::togglePickUp(bool onlyPutDown)
{
    if (cursor_->isPickedUp()) {
        cursor_->setPickedUp(false);
        emit pickUpChanged();
        return;
    }
    if (onlyPutDown)
        return;
    if (!board::holdsMarble(window_->occupancy(), cursor_->point())) {
        emit nothingToPickUp(cursor_->point());
        return;
    }
    window_->prepareDropCue();
    cursor_->setPickedUp(true);
    emit pickUpChanged();
}

void KeyboardPlay::hideCursor()
{
    cursor_->setPickedUp(false);
    cursor_->hide();
}

void KeyboardPlay::putDownForTheBoardsChange()
{
    if (!cursor_->isPickedUp())
        return;
    cursor_->setPickedUp(false);
    emit pickUpDropped();
}
