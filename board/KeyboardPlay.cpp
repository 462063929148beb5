#include "board/KeyboardPlay.h"

#include "board/BoardImage.h"
#include "board/KeyboardCursor.h"
#include "board/frmVelmora.h"
#include "platform/window/KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

bool isReaderModifier(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

}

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

KeyboardPlay::KeySeen KeyboardPlay::seen(const QKeyEvent* key)
{
    return {key->key(), key->modifiers(), key->isAutoRepeat()};
}

// With a screen reader, the accessibility bridge holds every key it is
// delivered until the reader has looked at it, which takes the reader as
// long as it is busy with the news of the key before: up to a tenth of a
// second on each move. The board acts on its keys when they are first
// offered instead, and passes over their delivery. Keypad keys, and keys
// pressed with the reader's own modifier, may be the reader's commands and
// wait for it.
bool KeyboardPlay::keyOffered(const QKeyEvent* key)
{
    // The bridge delivers its own copy of the key, which carries no time and
    // is offered once more on its way.
    if (key->timestamp() == 0 && std::find(actedEarly_.begin(), actedEarly_.end(), seen(key)) != actedEarly_.end())
        return true;
    // The reader keeps its modifier's release to itself, so the key right
    // after the modifier is taken to be pressed with it.
    const bool afterReaderModifier = readerModifierPressed_;
    readerModifierPressed_ = isReaderModifier(key->key());
    if (afterReaderModifier || key->modifiers().testFlag(Qt::KeypadModifier) || !boardKey(key))
        return false;
    actedEarly_.push_back(seen(key));
    drawNow();
    return true;
}

bool KeyboardPlay::keyDelivered(const QKeyEvent* key)
{
    // Deliveries keep the order of the keys; one that the reader kept for
    // itself never comes, and the keys acted on before it are passed over.
    const auto early = std::find(actedEarly_.begin(), actedEarly_.end(), seen(key));
    if (early != actedEarly_.end()) {
        actedEarly_.erase(actedEarly_.begin(), early + 1);
        return true;
    }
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
    if (!window_->occupancy().test(static_cast<std::size_t>(cursor_->point()))) {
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
