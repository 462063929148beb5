#pragma once

#include "fuzz/FuzzAction.h"

#include <QList>
#include <QtGlobal>
#include <random>

class ReferenceGame;

namespace fuzz {

// A seeded stream of what a person might do to the main window next. Half
// the actions are jumps the board allows, so that games go deep; in some
// games those jumps follow a known solution, so that games also reach a
// single marble. The same seed against the same games gives the same actions.
class EventFuzzer {
public:
    explicit EventFuzzer(quint32 seed);

    // The next action, for a window whose game stands as game does.
    Action next(const ReferenceGame& game);

private:
    quint32 below(quint32 bound);
    bool oneIn(quint32 bound) { return below(bound) == 0; }
    template <typename T>
    const T& pick(const QList<T>& items)
    {
        return items[below(static_cast<quint32>(items.size()))];
    }

    Action legalJump(const ReferenceGame& game);
    Action anyDrag(const ReferenceGame& game);
    Action pressOrDoubleClick(Kind kind);
    Action foreignDrop(const ReferenceGame& game);
    Action menu(MenuItem item);
    Spot anySpot();
    Spot pointSpot(std::int16_t point);
    Spot backgroundSpot();
    Spot counterSpot();
    Qt::MouseButton anyButton();
    Qt::KeyboardModifiers anyModifiers();
    void startGame();

    std::mt19937 random_;
    bool followingSolution_ = false;
};

}
