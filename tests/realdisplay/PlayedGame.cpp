/*
 * Makes each move on paper and then on the window; a list stops at its first failure.
 */
#include "PlayedGame.h"

#include "BoardPixels.h"
#include "X11Harness.h"

#include <algorithm>

bool PlayedGame::jump(board::MoveRecord move)
{
    // The paper move is not taken back if the drag fails.
    return paper_.jump(move) && x11_.drag(boardpixels::pointCentre(move.source), boardpixels::pointCentre(move.target));
}

bool PlayedGame::jump(const QList<board::MoveRecord>& moves)
{
    return std::all_of(moves.begin(), moves.end(), [this](board::MoveRecord move) { return jump(move); });
}
