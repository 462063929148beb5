#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <Qt>
#include <cstdint>

namespace fuzz {

// Where on the window an action lands.
enum class Place {
    Point,         // a board point: its marble where one shows, its hole where none does
    Background,    // a place of the client area, in client pixels
    Counter,       // the counter, wherever it stands when the action comes
    OutsideClient, // the client itself at coordinates beyond its edge, as a mouse grab delivers them
    MenuBar,
    Frame, // the window's own edge around the client and the menu bar
};

struct Spot {
    Place place = Place::Background;
    std::int16_t point = 0; // of Place::Point
    // From the top-left corner of the point's image, the counter, the
    // client, the menu bar or the window.
    QPoint offset;
};

enum class MenuItem { About, Instructions, NewGame, Redo, Undo, Sound, Exit };

enum class Kind {
    Press,           // a press and its release
    DoubleClick,     // press, release, the second press as a double-click, release
    MouseMove,       // the pointer moves with no button held
    Drag,            // source's drag passes over marbles and ends in a drop at the spot
    DragWithoutDrop, // a real press on source, whose drag ends where nothing takes it
    ForeignDrop,     // a drag event at the spot that no drag of the window sent, claiming source
    Menu,            // a Game menu item is chosen
};

// One thing a person does to the window, written down so that it can be done
// again to another window.
struct Action {
    Kind kind = Kind::Menu;
    Spot spot;
    std::int16_t source = 0;
    int marblesPassed = 0; // of a drag, before its drop
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    QEvent::Type dragEvent = QEvent::Drop;
    MenuItem item = MenuItem::Undo;

    QString describe() const;
};

}
