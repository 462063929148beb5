#include "platform/window/KeyRepeat.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <cstdint>
#include <deque>
#include <utility>

#include <xcb/xcb.h>

namespace platform {

namespace {

// Watches the X server's key events as they come: a repeat is a press while
// the key is down (with the server's detectable repeat) or a press at the
// very time of the key's release just before it (without).
class RepeatWatcher : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        KeyState& state = keys_[key->detail];
        if (type == XCB_KEY_RELEASE) {
            state = {false, key->time};
            return false;
        }
        if (state.down || state.releasedAt == key->time) {
            repeats_.emplace_back(key->detail, key->time);
            if (repeats_.size() > kRepeatsKept)
                repeats_.pop_front();
        }
        state.down = true;
        return false;
    }

    bool isRepeat(std::uint32_t keycode, std::uint32_t time) const
    {
        for (const auto& [repeatedKey, repeatedAt] : repeats_) {
            if (repeatedKey == keycode && repeatedAt == time)
                return true;
        }
        return false;
    }

private:
    struct KeyState {
        bool down = false;
        xcb_timestamp_t releasedAt = 0;
    };
    // More than the keys that can wait for a screen reader at once.
    static constexpr std::size_t kRepeatsKept = 64;

    std::array<KeyState, 256> keys_{};
    std::deque<std::pair<std::uint32_t, std::uint32_t>> repeats_;
};

RepeatWatcher* watcher()
{
    static RepeatWatcher* const installed = [] {
        auto* filter = new RepeatWatcher;
        QCoreApplication::instance()->installNativeEventFilter(filter);
        return filter;
    }();
    return installed;
}

}

bool isRepeatedPress(const QKeyEvent* key)
{
    if (key->isAutoRepeat())
        return true;
    return QGuiApplication::platformName() == QLatin1String("xcb")
        && watcher()->isRepeat(key->nativeScanCode(), static_cast<std::uint32_t>(key->timestamp()));
}

void watchKeyRepeats()
{
    watcher();
}

}
