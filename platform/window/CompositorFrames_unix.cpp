#include "platform/window/CompositorFrames.h"

#include <QGuiApplication>
#include <wayland-client.h>

#include <cstring>

namespace platform {

namespace {

// The compositor's globals, read on a connection of our own to the
// compositor that Qt uses: Qt keeps its own to itself.
bool compositorOffersFrames()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return true;
    bool offered = false;
    static const wl_registry_listener listener{
        [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    // Where the compositor does not answer, Qt's frame is what the player
    // gets either way.
    if (wl_display_roundtrip(display) < 0)
        offered = true;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

}

bool windowSystemFramesWindows()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    static const bool offered = compositorOffersFrames();
    return offered;
}

}
