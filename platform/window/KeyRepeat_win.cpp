#include "platform/window/KeyRepeat.h"

#include <QKeyEvent>

namespace platform {

// Windows marks a repeated key in the message itself.
bool isRepeatedPress(const QKeyEvent* key)
{
    return key->isAutoRepeat();
}

void watchKeyRepeats()
{
}

}
