#include "platform/window/CompositorDialog.h"

#include "platform/window/NativeWindowFollower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// GNOME's Mutter centres a window over its parent only when the window is a
// dialog box, and it takes a Wayland window for one only when told through
// GTK's own protocol, gtk_shell1, that the window is modal: the parent that
// Qt gives the box (xdg_toplevel.set_parent) alone leaves it a plain window,
// which Mutter puts wherever there is room. Qt speaks no gtk_shell1, so the
// program does, on Qt's own connection, as far as it needs: a gtk_surface for
// the box's surface, and its set_modal request, in their first version.
extern const wl_interface gtkSurfaceInterface;
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* gtkSurfaceOfSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
const wl_message gtkShellRequests[] = {{"get_gtk_surface", "no", gtkSurfaceOfSurfaceTypes}};
const wl_message gtkShellEvents[] = {{"capabilities", "u", noTypes}};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, gtkShellRequests, 1, gtkShellEvents};
const wl_message gtkSurfaceRequests[] = {{"set_dbus_properties", "?s?s?s?s?s?s", noTypes}, {"set_modal", "", noTypes}};
const wl_message gtkSurfaceEvents[] = {{"configure", "a", noTypes}};
const wl_interface gtkSurfaceInterface = {"gtk_surface1", 1, 2, gtkSurfaceRequests, 1, gtkSurfaceEvents};
constexpr std::uint32_t kGetGtkSurface = 0;
constexpr std::uint32_t kSetModal = 1;

// The compositor's name for its gtk_shell1 global, 0 where it has none.
std::uint32_t gtkShellName(wl_display* display, wl_event_queue* queue, wl_registry** registry)
{
    // On a queue of the program's own, so that waiting for the compositor's
    // globals dispatches none of Qt's events here.
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    *registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    std::uint32_t name = 0;
    static const wl_registry_listener listener{
        [](void* data, wl_registry*, std::uint32_t global, const char* interface, std::uint32_t) {
            if (std::strcmp(interface, gtkShellInterface.name) == 0)
                *static_cast<std::uint32_t*>(data) = global;
        },
        [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry_add_listener(*registry, &listener, &name);
    return wl_display_roundtrip_queue(display, queue) < 0 ? 0 : name;
}

void tellModal(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", window));
    if (display == nullptr || surface == nullptr)
        return;
    wl_event_queue* queue = wl_display_create_queue(display);
    wl_registry* registry = nullptr;
    if (const std::uint32_t name = gtkShellName(display, queue, &registry); name != 0) {
        auto* shell = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &gtkShellInterface, 1));
        wl_proxy* gtkSurface =
            wl_proxy_marshal_constructor(shell, kGetGtkSurface, &gtkSurfaceInterface, nullptr, surface);
        wl_proxy_marshal(gtkSurface, kSetModal);
        wl_display_flush(display);
        // The compositor keeps the box modal for as long as its surface
        // lives; the program has nothing more to say to either.
        wl_proxy_destroy(gtkSurface);
        wl_proxy_destroy(shell);
    }
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
}

// The compositor places a window as its first picture comes, which Qt sends
// as it handles the window's first expose: the box is said to be modal just
// before.
class ModalOnFirstExpose : public NativeWindowFollower {
public:
    using NativeWindowFollower::NativeWindowFollower;

protected:
    bool nativeWindowEvent(QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        tellModal(window()->windowHandle());
        return true;
    }
};

}

void askCompositorToCentreOverOwner(QWidget* box)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && box->parentWidget() != nullptr)
        new ModalOnFirstExpose(box);
}

}
