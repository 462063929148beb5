/*
 * Wraps the XCB calls that the window code needs: names become atoms, which then serve to read
 * properties and to send requests to the window manager, while tree queries find a window's root
 * and frame. Each query blocks until its reply comes, and a failed one yields a fallback value
 * instead of an error. XCB allocates the replies with malloc, so each is freed here once its
 * values are copied out. The connection stays open throughout, as its owner decides when to close
 * it.
 */
#include "platform/window/X11Connection.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <cstdlib>
#include <cstring>

namespace platform {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::string x11DisplayName()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // XDisplayString points into the Display's own memory; the returned string holds a copy.
    return x11 != nullptr && x11->display() != nullptr ? XDisplayString(x11->display()) : std::string();
}

xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name)
{
    return x11Atoms(connection, {name}).front();
}

std::vector<xcb_atom_t> x11Atoms(xcb_connection_t* connection, std::initializer_list<const char*> names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // All requests are sent before the first reply is awaited, and the cookies keep the order of
    // the names.
    for (const char* name : names)
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        // A failed request still adds an entry, so that results match names by position and
        // x11Atom has a front to return.
        atoms.push_back(reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
        std::free(reply);
    }
    return atoms;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    // A window that cannot be queried, such as one already destroyed, is taken to be on the first
    // screen.
    if (tree == nullptr)
        return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t root = tree->root;
    std::free(tree);
    return root;
}

xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window)
{
    // Climbs one parent at a time: from a client inside a frame, the first pass moves to the
    // frame, and the second finds the root above it and returns the frame.
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (tree == nullptr)
            return window;
        const xcb_window_t root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        // The root window itself has no parent, so it is returned as it is.
        if (parent == root || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
}

std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window, const char* name)
{
    // The length is counted in 32-bit units, so 1 asks for four bytes.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, x11Atom(connection, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<std::uint32_t> value;
    // A missing property comes back with format 0 and fails this test.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

QByteArray textProperty(xcb_connection_t* connection, xcb_window_t window, const char* name)
{
    // Reads at most 256 units, that is 1024 bytes; longer text is cut there.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, x11Atom(connection, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray text;
    // The value has no terminating zero, so its length is passed along.
    if (reply != nullptr && reply->format == 8)
        text =
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, const char* name)
{
    const std::vector<xcb_atom_t> names = x11Atoms(connection, {name, "_NET_SUPPORTED"});
    const xcb_atom_t wanted = names[0];
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, names[1], XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool supported = false;
    if (reply != nullptr && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four: 12 bytes hold 3 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !supported; ++i)
            supported = atoms[i] == wanted;
    }
    std::free(reply);
    return supported;
}

void askWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const char* request,
                      const std::array<std::uint32_t, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x11Atom(connection, request);
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Sending only queues the message and no reply is awaited here, so the flush is what gets it
    // to the server.
    xcb_flush(connection);
}

}
