#pragma once

#include "board/BoardGeometry.h"
#include "board/KeyboardStep.h"
#include "board/MoveHistory.h"

#include <QString>
#include <optional>

// What a screen reader says of the board: the names of its holes and the
// news of each move, undo and redo. Columns are lettered A to G from the
// left, rows numbered 1 to 7 from the top, so the centre is D4.
namespace board::accessible {

enum class Holds { Empty, Marble, PickedUp };

QString pointName(std::int16_t point);
// "D4, empty", "D2, marble", "D2, marble, picked up".
QString holeName(std::int16_t point, Holds holds);
// The counter's name: "31 marbles left", "1 marble left".
QString marblesLeftText(int count);
// The board at a glance: "32 marbles, centre empty".
QString boardSummary(const Occupancy& occupied);

// "D2 over D3 to D4, 31 marbles left".
QString jumpText(MoveRecord move, int marblesLeft);
QString undoText(MoveRecord move, int marblesLeft);
QString redoText(MoveRecord move, int marblesLeft);
// The move that ends the game, said before the end that carries the count:
// "D2 over D3 to D4", "Made again: D2 over D3 to D4".
QString moveText(MoveRecord move);
QString lastRedoText(MoveRecord move);
// "New game": the board's own name, read as the focus comes back to it from
// the menu, says what it holds.
QString newGameText();
// Why the marble on source did not jump that way.
QString refusedJumpText(std::int16_t source, Direction direction, const Occupancy& occupied);
// Keys that change nothing say why.
QString edgeText(std::int16_t point, Direction direction);
QString nothingToPickUpText(std::int16_t point);
QString nothingToUndoText();
QString nothingToRedoText();
// A new game, an undo or a redo put the picked-up marble down.
QString putDownText();
// Once no jump is left: how the game ended; nothing while one is left.
std::optional<QString> gameEndText(const Occupancy& occupied);

}
