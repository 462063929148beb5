#pragma once

#include "GameView.h"
#include "board/MoveHistory.h"
#include "support/ReferenceGame.h"

#include <QList>

class X11Harness;

// A game played on the program's window with the pointer, as a player plays
// it, and the same game kept on paper to check the window against.
class PlayedGame {
public:
    explicit PlayedGame(const X11Harness& x11) : x11_(x11) {}

    // Drags the move's marble into its target and makes the move on paper;
    // a move that is no jump on paper is not dragged and gives false.
    [[nodiscard]] bool jump(board::MoveRecord move);
    [[nodiscard]] bool jump(const QList<board::MoveRecord>& moves);

    ReferenceGame& paper() { return paper_; }
    const ReferenceGame& paper() const { return paper_; }
    // The paper game as the window should show it.
    GameView expected() const { return GameView::of(paper_); }
    // What the window shows once it shows the paper game, or at the deadline.
    GameView shown() const { return GameView::await(x11_, expected()); }

private:
    const X11Harness& x11_;
    ReferenceGame paper_;
};
