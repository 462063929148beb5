/*
 * Probes the X display and then the Wayland one by really connecting to each, and builds a message
 * only when neither accepts. Each probe closes its connection again, so nothing stays open for
 * later use. The names that were tried then choose the wording: none given, X alone, Wayland
 * alone, or both.
 */
#include "platform/startup/UnreachableDisplay.h"

#include "platform/startup/EarlyText.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// An unset variable and an empty one both come back as an empty string.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool x11Answers(const std::string& display)
{
    // xcb_connect returns a connection object even on failure, so the error is asked of it, and it
    // is disconnected either way.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Where a Wayland client finds its compositor: a name relative to the
// runtime folder, or a path of its own.
bool waylandAnswers(const std::string& display)
{
    // The name must not be empty, as front() reads its first character. With XDG_RUNTIME_DIR at
    // /run/user/1000, "wayland-0" becomes /run/user/1000/wayland-0.
    const std::string path = display.front() == '/' ? display : variable("XDG_RUNTIME_DIR") + '/' + display;
    sockaddr_un address{};
    // A path that exactly fills sun_path is refused too: the zeroed byte left after the copy ends
    // the string.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // An accepted connection counts as an answer; no Wayland message is exchanged.
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

}

QString unreachableDisplay(const std::string& displayOption, const QTranslator* texts)
{
    const std::string x11 = displayOption.empty() ? variable("DISPLAY") : displayOption;
    const std::string wayland = variable("WAYLAND_DISPLAY");
    // The Wayland socket is tried only if X gave no answer.
    if ((!x11.empty() && x11Answers(x11)) || (!wayland.empty() && waylandAnswers(wayland)))
        return {};
    const auto say = [texts](const char* line) { return earlyText(texts, "UnreachableDisplay", line); };
    // Here displayOption is empty as well, so only DISPLAY itself can tell unset from empty.
    if (x11.empty() && wayland.empty()) {
        return std::getenv("DISPLAY") == nullptr
            ? say(QT_TRANSLATE_NOOP("UnreachableDisplay",
                                    "Velmora needs a graphical desktop and could not reach one: DISPLAY is not set."))
            : say(QT_TRANSLATE_NOOP("UnreachableDisplay",
                                    "Velmora needs a graphical desktop and could not reach one: DISPLAY is empty."));
    }
    const QString x11Name = QString::fromLocal8Bit(x11);
    const QString waylandName = QString::fromLocal8Bit(wayland);
    if (wayland.empty()) {
        //: %1 is the X display's name, as DISPLAY gives it (":0").
        return say(QT_TRANSLATE_NOOP("UnreachableDisplay",
                                     "Velmora needs a graphical desktop and could not reach the display \"%1\"."))
            .arg(x11Name);
    }
    if (x11.empty()) {
        //: %1 is the Wayland display's name, as WAYLAND_DISPLAY gives it ("wayland-0").
        return say(QT_TRANSLATE_NOOP(
                       "UnreachableDisplay",
                       "Velmora needs a graphical desktop and could not reach the Wayland display \"%1\"."))
            .arg(waylandName);
    }
    //: %1 is the X display's name (":0"), %2 the Wayland display's ("wayland-0").
    return say(QT_TRANSLATE_NOOP("UnreachableDisplay",
                                 "Velmora needs a graphical desktop and could not reach the "
                                 "display \"%1\" nor the Wayland display \"%2\"."))
        .arg(x11Name, waylandName);
}

}
