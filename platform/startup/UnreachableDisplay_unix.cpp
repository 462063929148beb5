#include "platform/startup/UnreachableDisplay.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool x11Answers(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Where a Wayland client finds its compositor: a name relative to the
// runtime folder, or a path of its own.
bool waylandAnswers(const std::string& display)
{
    const std::string path = display.front() == '/' ? display : variable("XDG_RUNTIME_DIR") + '/' + display;
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

}

std::string unreachableDisplay(const std::string& displayOption)
{
    const std::string x11 = displayOption.empty() ? variable("DISPLAY") : displayOption;
    const std::string wayland = variable("WAYLAND_DISPLAY");
    if ((!x11.empty() && x11Answers(x11)) || (!wayland.empty() && waylandAnswers(wayland)))
        return {};
    std::string line = "Velmora needs a graphical desktop and could not reach ";
    if (x11.empty() && wayland.empty())
        return line + "one: DISPLAY " + (std::getenv("DISPLAY") == nullptr ? "is not set." : "is empty.");
    if (!x11.empty())
        line += "the display \"" + x11 + "\"";
    if (!x11.empty() && !wayland.empty())
        line += " nor ";
    if (!wayland.empty())
        line += "the Wayland display \"" + wayland + "\"";
    return line + ".";
}

}
