#include "platform/startup/StartupNotification.h"

#include "platform/window/NativeWindowFollower.h"
#include "platform/window/X11Connection.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr const char* kStartupIdVariable = "DESKTOP_STARTUP_ID";

// A value of a startup message, quoted where it holds a blank, a quote or a
// backslash, as the startup notification protocol has it.
QByteArray messageValue(const QByteArray& value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A startup message goes to every client that watches the root window's
// properties, twenty bytes to a client message, its closing NUL included.
void sendStartupMessage(xcb_connection_t* connection, xcb_window_t window, const QByteArray& message)
{
    const xcb_window_t root = rootOf(connection, window);
    const std::vector<xcb_atom_t> atoms = x11Atoms(connection, {"_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"});
    const xcb_atom_t first = atoms[0];
    const xcb_atom_t more = atoms[1];
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = window;
        piece.type = sent == 0 ? first : more;
        std::memcpy(piece.data.data8, message.constData() + sent, size_t(std::min<qsizetype>(length - sent, 20)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&piece));
    }
    xcb_flush(connection);
}

// Puts the id on the window just before it is first mapped, where the
// window manager looks for the time of the launch, and says the start is
// over once the window is on the screen.
class StartupCompletion : public NativeWindowFollower {
public:
    StartupCompletion(QWidget* window, QByteArray id) : NativeWindowFollower(window), id_(std::move(id)) {}

protected:
    bool nativeWindowEvent(QEvent* event) override
    {
        xcb_connection_t* connection = x11Connection();
        const auto native = static_cast<xcb_window_t>(window()->winId());
        if (event->type() == QEvent::Show) {
            const std::vector<xcb_atom_t> atoms = x11Atoms(connection, {"_NET_STARTUP_ID", "UTF8_STRING"});
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, atoms[0], atoms[1], 8,
                                std::uint32_t(id_.size()), id_.constData());
        } else if (event->type() == QEvent::Expose && window()->windowHandle()->isExposed()) {
            sendStartupMessage(connection, native, "remove: ID=" + messageValue(id_));
            return true;
        }
        return false;
    }

private:
    QByteArray id_;
};

}

StartupNotification::StartupNotification() : id_(qgetenv(kStartupIdVariable))
{
    if (!id_.isNull())
        ::unsetenv(kStartupIdVariable);
}

void StartupNotification::completeWhenShown(QWidget* window)
{
    // Launchers on Wayland go by an activation token instead.
    if (!id_.isEmpty() && x11Connection() != nullptr)
        new StartupCompletion(window, id_);
}

}
