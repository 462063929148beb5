#pragma once

#include "board/KeyboardStep.h"
#include "platform/window/EarlyKeys.h"

#include <QObject>
#include <cstdint>

class KeyboardCursor;
class QKeyEvent;
class frmVelmora;

// The board played from the keyboard: the arrows move the cursor, Space or
// Return picks up the marble under it, an arrow then jumps it, Ctrl+Z and
// Ctrl+Y (or Ctrl+Shift+Z) take back and make again. Every key is answered,
// by a change or by a signal that says why nothing changed.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    explicit KeyboardPlay(frmVelmora* window);

    const KeyboardCursor* cursor() const { return cursor_; }

    // A key press for the board, as the toolkit first offers it (its
    // shortcut check) and then delivers it; true when the board took it.
    bool keyOffered(const QKeyEvent* key);
    bool keyDelivered(const QKeyEvent* key);
    // A mouse press on the board: the mouse player sees no cursor.
    void hideCursor();

signals:
    // The first key showed the cursor.
    void cursorShown();
    void cursorMoved();
    // The arrow would lead off the board.
    void edgeReached(std::int16_t point, board::Direction direction);
    void pickUpChanged();
    void nothingToPickUp(std::int16_t point);
    void jumpRefused(std::int16_t source, board::Direction direction);
    void nothingToUndo();
    void nothingToRedo();
    // A new game, an undo or a redo put the picked-up marble down.
    void pickUpDropped();

private:
    // The board's own keys, drawn at once; false for a key the board does
    // not take.
    bool actOn(const QKeyEvent* key);
    bool boardKey(const QKeyEvent* key);
    void stepCursor(board::Direction direction);
    // True when the marble jumped.
    bool jumpPickedUpMarble(board::Direction direction);
    // Escape only puts a marble down.
    void togglePickUp(bool onlyPutDown);
    void putDownForTheBoardsChange();
    void drawNow();

    frmVelmora* window_;
    KeyboardCursor* cursor_;
    platform::EarlyKeys earlyKeys_;
    // The arrow that made the last jump, held down and repeating.
    int jumpArrowHeld_ = 0;
};
