#pragma once

#include <Qt>
#include <functional>
#include <vector>

class QKeyEvent;

namespace platform {

// With a screen reader, the accessibility bridge holds every key it is
// delivered until the reader has looked at it, which takes the reader as
// long as it is busy with what it says before, and then delivers a copy
// that carries no time, in which a held key's repeat cannot be told from a
// new press. A widget acts on its keys when they are first offered instead
// (Qt's shortcut check, which carries the key's time), and passes over
// their delivery. Keypad keys, and keys pressed with the reader's own
// modifier, may be the reader's commands and wait for it.
class EarlyKeys {
public:
    // A key as first offered; act does what the key does, and says whether
    // the key was the widget's. True when the key was acted on, now or
    // before (the bridge's copy is offered once more on its way).
    bool offered(const QKeyEvent* key, const std::function<bool()>& act);
    // A key delivered; true when it was acted on as offered, and is to be
    // passed over.
    bool delivered(const QKeyEvent* key);

private:
    struct KeySeen {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool operator==(const KeySeen&) const = default;
    };
    static KeySeen seen(const QKeyEvent* key);

    // The keys acted on when offered, whose delivery is still to come.
    std::vector<KeySeen> actedEarly_;
    // The last key offered was a screen reader's own modifier: the next one
    // may be the reader's command.
    bool readerModifierPressed_ = false;
};

}
