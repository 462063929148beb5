/*
 * Turns a seeded random stream into Actions, one for each call of next(). The caller passes in the
 * game as it stands, and marbles and legal jumps are picked from it; between calls only the
 * generator and the followingSolution_ flag are kept. Every choice is drawn through below(), so
 * adding, dropping or moving a single draw changes all the later actions of a seed. A spot is
 * written as a place and an offset within it, and becomes a real pixel only when FuzzedWindow
 * applies the action.
 */
#include "fuzz/EventFuzzer.h"

#include "support/Play.h"
#include "support/ReferenceGame.h"

namespace fuzz {

namespace {

// At 15 twips per pixel the window is 470 x 470 pixels with a 4-pixel edge,
// its client area, 38 pixels below the top, is 462 x 428, and the counter is
// 17 pixels square. Presses on the menu bar keep to its top 18 pixels, less
// than any font makes it high.
constexpr int kClientWidth = 462;
constexpr int kClientHeight = 428;
constexpr int kMenuBarHeight = 18;
constexpr int kWindowSize = 470;
constexpr int kEdge = 4;
constexpr int kClientTop = 38;
constexpr int kCounterSize = 17;

// Walks the 49 indices of the 7 by 7 grid once, at the first call, and keeps those on the cross in
// ascending order. The order matters: pick() chooses by index, so another order would give other
// actions for the same seed.
const QList<std::int16_t>& crossPoints()
{
    static const QList<std::int16_t> points = [] {
        QList<std::int16_t> cross;
        for (std::int16_t point = 0; point < 49; ++point) {
            if (ReferenceGame::onCross(point))
                cross << point;
        }
        return cross;
    }();
    return points;
}

// Lists the marbles in ascending point order. The callers hand the list to pick(), which takes a
// remainder by its size, so a game passed in here must still hold a marble.
QList<std::int16_t> marblesOf(const ReferenceGame& game)
{
    QList<std::int16_t> marbles;
    for (std::int16_t point : crossPoints()) {
        if (game.holds(point))
            marbles << point;
    }
    return marbles;
}

}

EventFuzzer::EventFuzzer(quint32 seed) : random_(seed)
{
    startGame();
}

// mt19937's output is the same everywhere, unlike the standard
// distributions; the slight bias of the remainder does not matter here.
quint32 EventFuzzer::below(quint32 bound)
{
    // The result runs from 0 to bound - 1. The bound must be at least 1, since a remainder by zero
    // is undefined; for oneIn(n) this means a chance of 1 in n.
    return static_cast<quint32>(random_() % bound);
}

void EventFuzzer::startGame()
{
    // One game in three follows the solution. The choice holds until next() draws New Game or
    // Exit, which both draw it again.
    followingSolution_ = oneIn(3);
}

Action EventFuzzer::next(const ReferenceGame& game)
{
    // The coin is tossed before the jumps are looked at. When no jump is left, the action comes
    // from the weights below instead, so a finished game still gets undos, new games and stray
    // clicks.
    if (oneIn(2) && !game.legalJumps().isEmpty())
        return legalJump(game);

    // The weights below add up to 10000, the bound of this roll, so each is a share in ten
    // thousand. A change to one needs a matching change to another or to the bound.
    quint32 roll = below(10000);
    // Takes each weight off the roll until one covers what is left. A roll of 2500 fails the 2200,
    // leaves 300, and is then covered by the 800 of DragWithoutDrop. Since roll is changed by
    // reference, the tests depend on their order.
    const auto within = [&roll](quint32 weight) {
        if (roll < weight)
            return true;
        roll -= weight;
        return false;
    };
    if (within(2200))
        return anyDrag(game);
    if (within(800)) {
        Action action;
        action.kind = Kind::DragWithoutDrop;
        action.source = pick(marblesOf(game));
        action.modifiers = anyModifiers();
        return action;
    }
    if (within(2450))
        return pressOrDoubleClick(Kind::Press);
    if (within(800))
        return pressOrDoubleClick(Kind::DoubleClick);
    if (within(1200)) {
        Action action;
        action.kind = Kind::MouseMove;
        action.spot = anySpot();
        return action;
    }
    if (within(600))
        return foreignDrop(game);
    if (within(900))
        return menu(MenuItem::Undo);
    if (within(700))
        return menu(MenuItem::Redo);
    if (within(250))
        return menu(MenuItem::Sound);
    if (within(80)) {
        // The next game is a fresh one, so whether it follows the solution is settled now, before
        // its first jump is asked for.
        startGame();
        return menu(MenuItem::NewGame);
    }
    // The window's end and the two modal boxes are slow: a few in a run.
    if (within(8)) {
        startGame();
        return menu(MenuItem::Exit);
    }
    if (within(6))
        return menu(MenuItem::Instructions);
    if (within(6))
        return menu(MenuItem::About);
    return pressOrDoubleClick(Kind::Press);
}

Action EventFuzzer::legalJump(const ReferenceGame& game)
{
    // The list must not be empty, which next() has checked before it calls.
    const QList<board::MoveRecord> jumps = game.legalJumps();
    board::MoveRecord move = pick(jumps);
    const QList<board::MoveRecord> made = game.movesMade();
    // The size is tested first, so that first() here and the index below stay in range. After
    // three moves, the first three of kSolution must equal those made, and kSolution[3] is then
    // the move to follow.
    const bool onSolution = made.size() < play::kSolution.size() && play::kSolution.first(made.size()) == made;
    // One time in twenty the random jump is kept even on the solution. If it differs, the moves
    // made no longer match, and the jumps stay random until they match a start of the solution
    // again.
    if (followingSolution_ && onSolution && !oneIn(20))
        move = play::kSolution[made.size()];

    Action action;
    action.kind = Kind::Drag;
    action.source = move.source;
    action.marblesPassed = static_cast<int>(below(3));
    // The counter may stand in the target hole; a drop on it is a drop there.
    action.spot = game.counterPoint() == move.target && oneIn(3) ? counterSpot() : pointSpot(move.target);
    return action;
}

Action EventFuzzer::anyDrag(const ReferenceGame& game)
{
    Action action;
    action.kind = Kind::Drag;
    action.source = pick(marblesOf(game));
    action.marblesPassed = static_cast<int>(below(3));
    // Shares in twenty: 7 for any point, 3 for the marble's own hole, 3 for a near point, 4 for
    // the background and 3 for the counter. Nothing here asks whether the drop is a legal jump.
    const quint32 roll = below(20);
    if (roll < 7) {
        action.spot = pointSpot(pick(crossPoints()));
    } else if (roll < 10) {
        action.spot = pointSpot(action.source);
    } else if (roll < 13) {
        // Near misses and near jumps: along a row or column by one to three
        // points, or diagonally.
        static const QList<int> kSteps = {-1, 1, -2, 2, -3, 3, -7, 7, -14, 14, -21, 21, -16, 16, -12, 12, -8, 8};
        // Points count seven to a row: from 24 (row 3, column 3) a step of 14 gives 38, two rows
        // down, and 16 gives 40, two down and two across. The sum can leave the grid, so it stays
        // an int and is narrowed only after onCross() has accepted it.
        const int target = action.source + pick(kSteps);
        action.spot =
            pointSpot(ReferenceGame::onCross(target) ? static_cast<std::int16_t>(target) : pick(crossPoints()));
    } else if (roll < 17) {
        action.spot = backgroundSpot();
    } else {
        action.spot = counterSpot();
    }
    return action;
}

Action EventFuzzer::pressOrDoubleClick(Kind kind)
{
    Action action;
    action.kind = kind;
    action.spot = anySpot();
    action.button = anyButton();
    action.modifiers = anyModifiers();
    return action;
}

Action EventFuzzer::foreignDrop(const ReferenceGame& game)
{
    static const QList<QEvent::Type> kTypes = {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop};
    Action action;
    action.kind = Kind::ForeignDrop;
    action.dragEvent = pick(kTypes);
    // Half the claims name a marble that is there; the others name any point of the cross, which
    // may be empty.
    action.source = oneIn(2) ? pick(marblesOf(game)) : pick(crossPoints());
    const quint32 roll = below(4);
    action.spot = roll < 2 ? pointSpot(pick(crossPoints())) : roll == 2 ? backgroundSpot() : counterSpot();
    return action;
}

Action EventFuzzer::menu(MenuItem item)
{
    Action action;
    action.kind = Kind::Menu;
    action.item = item;
    return action;
}

Spot EventFuzzer::anySpot()
{
    // Shares in fifty: 20 for points, 10 for the background, 6 for the counter, 5 outside the
    // client, 5 on the menu bar and 4 on the window's edge.
    const quint32 roll = below(50);
    if (roll < 20)
        return pointSpot(pick(crossPoints()));
    if (roll < 30)
        return backgroundSpot();
    if (roll < 36)
        return counterSpot();
    Spot spot;
    if (roll < 41) {
        spot.place = Place::OutsideClient;
        // Runs from -1 to -40, so the spot lies left of the client or above it, not right of it or
        // below.
        const int beyond = -1 - static_cast<int>(below(40));
        spot.offset = oneIn(2) ? QPoint(beyond, static_cast<int>(below(kClientHeight)))
                               : QPoint(static_cast<int>(below(kClientWidth)), beyond);
    } else if (roll < 46) {
        spot.place = Place::MenuBar;
        spot.offset = QPoint(static_cast<int>(below(kClientWidth)), static_cast<int>(below(kMenuBarHeight)));
    } else {
        spot.place = Place::Frame;
        // Sides 0, 1 and 2 are left, right and bottom. With inEdge 3 the left side gives x = 3 and
        // the right 470 - 1 - 3 = 466. On both of them y starts at 38, level with the client's
        // top.
        const int across = static_cast<int>(below(kWindowSize));
        const int inEdge = static_cast<int>(below(kEdge));
        const quint32 side = below(3);
        spot.offset = side == 0 ? QPoint(inEdge, kClientTop + static_cast<int>(below(kWindowSize - kClientTop)))
            : side == 1
            ? QPoint(kWindowSize - 1 - inEdge, kClientTop + static_cast<int>(below(kWindowSize - kClientTop)))
            : QPoint(across, kWindowSize - 1 - inEdge);
    }
    return spot;
}

Spot EventFuzzer::pointSpot(std::int16_t point)
{
    Spot spot;
    spot.place = Place::Point;
    spot.point = point;
    spot.offset = QPoint(static_cast<int>(below(32)), static_cast<int>(below(32)));
    return spot;
}

Spot EventFuzzer::backgroundSpot()
{
    Spot spot;
    spot.place = Place::Background;
    // This may be any pixel of the client, so it can also hit a point's image or the counter. What
    // is really there is worked out when the action is applied.
    spot.offset = QPoint(static_cast<int>(below(kClientWidth)), static_cast<int>(below(kClientHeight)));
    return spot;
}

Spot EventFuzzer::counterSpot()
{
    Spot spot;
    spot.place = Place::Counter;
    spot.offset = QPoint(static_cast<int>(below(kCounterSize)), static_cast<int>(below(kCounterSize)));
    return spot;
}

Qt::MouseButton EventFuzzer::anyButton()
{
    // Repeated entries are weights: left comes three times in eight, right twice, and each other
    // button once.
    static const QList<Qt::MouseButton> kButtons = {Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton,
                                                    Qt::RightButton, Qt::RightButton,  Qt::MiddleButton,
                                                    Qt::BackButton,  Qt::ForwardButton};
    return pick(kButtons);
}

Qt::KeyboardModifiers EventFuzzer::anyModifiers()
{
    // Every mix of Shift, Ctrl and Alt; now and then a key that takes no
    // part in the mask as well.
    Qt::KeyboardModifiers modifiers;
    // Each of the three low bits stands for one key: a mix of 5 is 1 + 4, so Shift and Alt are
    // held.
    const quint32 mix = below(8);
    modifiers.setFlag(Qt::ShiftModifier, (mix & 1) != 0);
    modifiers.setFlag(Qt::ControlModifier, (mix & 2) != 0);
    modifiers.setFlag(Qt::AltModifier, (mix & 4) != 0);
    modifiers.setFlag(Qt::MetaModifier, oneIn(12));
    modifiers.setFlag(Qt::KeypadModifier, oneIn(12));
    return modifiers;
}

}
