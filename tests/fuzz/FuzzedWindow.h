#pragma once

#include "fuzz/FuzzAction.h"
#include "support/CueRecorder.h"
#include "support/ReferenceGame.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;
class frmVelmora;

namespace fuzz {

// A rule of the game the window broke, and how.
struct Fault {
    QString rule; // short and fixed, so that two runs can tell whether they broke the same rule
    QString detail;
};

// A real main window under a stream of actions, checked after each against
// the rules of its game state and against the game a player expects: the
// reference game moved by the same actions. The sound service only counts
// the cues while it lives; only one may live at a time.
class FuzzedWindow {
public:
    FuzzedWindow();
    ~FuzzedWindow();
    FuzzedWindow(const FuzzedWindow&) = delete;
    FuzzedWindow& operator=(const FuzzedWindow&) = delete;

    // Does the action to the window; the first fault it shows, if any.
    std::optional<Fault> apply(const Action& action);
    std::optional<Fault> check() const;

    const ReferenceGame& expected() const { return expected_; }

private:
    // The widget a person's pointer would reach at the spot, and the spot in
    // that widget's coordinates.
    struct Target {
        QWidget* widget;
        QPoint at;
    };

    // What a player sees under the pointer at a spot, worked out from the
    // expected board rather than from the window's widgets.
    struct Seen {
        enum { Marble, Hole, Background, NotTheBoard } what;
        std::int16_t point = 0; // of a marble or a hole
    };

    std::optional<QPoint> clientPosition(const Spot& spot) const;
    Seen seenAt(const Spot& spot) const;
    Target resolve(const Spot& spot) const;
    Target dropTarget(const Spot& spot) const;
    void press(const Action& action, bool doubleClick, bool& cueDue);
    std::optional<Fault> drag(const Action& action, bool& cueDue);
    std::optional<Fault> foreignDrop(const Action& action) const;
    std::optional<Fault> chooseMenuItem(MenuItem item, bool& cueDue);
    std::optional<Fault> checkInvariants() const;
    std::optional<Fault> checkAgainstExpected() const;
    void openWindow();

    CueRecorder cues_;
    std::unique_ptr<frmVelmora> window_;
    bool unloaded_ = false;
    ReferenceGame expected_;
    bool soundOn_ = true;
};

}
