#include "platform/window/EarlyKeys.h"

#include <QKeyEvent>
#include <algorithm>

namespace platform {

namespace {

bool isReaderModifier(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

}

EarlyKeys::KeySeen EarlyKeys::seen(const QKeyEvent* key)
{
    return {key->key(), key->modifiers(), key->isAutoRepeat()};
}

bool EarlyKeys::offered(const QKeyEvent* key, const std::function<bool()>& act)
{
    // The bridge's own copy of a key acted on, which carries no time.
    if (key->timestamp() == 0 && std::find(actedEarly_.begin(), actedEarly_.end(), seen(key)) != actedEarly_.end())
        return true;
    // The reader keeps its modifier's release to itself, so the key right
    // after the modifier is taken to be pressed with it.
    const bool afterReaderModifier = readerModifierPressed_;
    readerModifierPressed_ = isReaderModifier(key->key());
    if (afterReaderModifier || key->modifiers().testFlag(Qt::KeypadModifier) || !act())
        return false;
    actedEarly_.push_back(seen(key));
    return true;
}

bool EarlyKeys::delivered(const QKeyEvent* key)
{
    // Deliveries keep the order of the keys; one that the reader kept for
    // itself never comes, and the keys acted on before it are passed over.
    const auto early = std::find(actedEarly_.begin(), actedEarly_.end(), seen(key));
    if (early == actedEarly_.end())
        return false;
    actedEarly_.erase(actedEarly_.begin(), early + 1);
    return true;
}

}
