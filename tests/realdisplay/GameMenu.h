#pragma once

#include <QPoint>
#include <QString>

class X11Harness;

// The program's Game menu as a player reaches it: with the mouse, through
// its title in the menu bar, or with its access keys.
namespace gamemenu {

// Top to bottom.
enum class Item { About, Instructions, NewGame, Redo, Undo, Sound, Exit };

// The middle of the menu's title, in window coordinates.
inline constexpr QPoint kTitle{257, 29};

// Clicks the title; the menu that pops up, or empty if none does.
QString openByMouse(const X11Harness& x11);
// Each returns once the menu has closed again.
[[nodiscard]] bool clickItem(const X11Harness& x11, const QString& menu, Item item);
// Clicks the title, and the item wherever the menu popped up.
[[nodiscard]] bool chooseByMouse(const X11Harness& x11, Item item);
// Alt+G into the main window, then the item's access key.
[[nodiscard]] bool chooseByKeys(const X11Harness& x11, Item item);
// The same keys into whichever window has the keyboard, as a player types
// them without clicking anywhere first; false if no menu opens.
[[nodiscard]] bool typeKeys(const X11Harness& x11, Item item);

}
