#pragma once

class QKeyEvent;

namespace platform {

// Whether a key press is the key's own repeat while it is held down. Qt's
// own flag misses some repeats on X11, where it looks for the press that
// follows the repeat's release before that press has come.
bool isRepeatedPress(const QKeyEvent* key);

// Starts watching the keys, before the first one that is asked about.
void watchKeyRepeats();

}
