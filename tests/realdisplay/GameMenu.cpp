#include "GameMenu.h"

#include "ToolRun.h"
#include "X11Harness.h"

namespace gamemenu {

namespace {

constexpr int kItemCount = 7;

QString accessKey(Item item)
{
    switch (item) {
    case Item::About: return QStringLiteral("a");
    case Item::Instructions: return QStringLiteral("i");
    case Item::NewGame: return QStringLiteral("n");
    case Item::Redo: return QStringLiteral("r");
    case Item::Undo: return QStringLiteral("u");
    case Item::Sound: return QStringLiteral("s");
    case Item::Exit: return QStringLiteral("x");
    }
    return {};
}

}

QString openByMouse(const X11Harness& x11)
{
    if (!x11.click(kTitle))
        return {};
    return x11.waitForWindow();
}

bool clickItem(const X11Harness& x11, const QString& menu, Item item)
{
    // The items are rows of one height, with no separator between them.
    const QRect place = x11.placeOf(menu);
    const int row = static_cast<int>(item);
    const QPoint inMenu(place.width() / 4, place.height() * (2 * row + 1) / (2 * kItemCount));
    // The item under the pointer lights up once the menu has the pointer; a
    // press that comes before, just as the menu maps, can go astray and
    // close the menu without choosing anything.
    const QImage unlit = X11Harness::windowShot(menu);
    if (unlit.isNull() || !x11.moveTo(place.topLeft() + inMenu))
        return false;
    const QImage lit =
        harness::steadyShot([&] { return X11Harness::windowShot(menu); },
                            [&](const QImage& shot) { return shot.pixel(inMenu) != unlit.pixel(inMenu); });
    return !lit.isNull() && x11.click(place.topLeft() + inMenu) && x11.waitUntilClosed(menu);
}

bool chooseByMouse(const X11Harness& x11, Item item)
{
    const QString menu = openByMouse(x11);
    return !menu.isEmpty() && clickItem(x11, menu, item);
}

bool chooseByKeys(const X11Harness& x11, Item item)
{
    // The window manager does not hand the keyboard to a window kept out of
    // the taskbar, at its start or when a box over it closes; the player
    // clicks it first, or activates it as here.
    return x11.activateWindow() && typeKeys(x11, item);
}

bool typeKeys(const X11Harness& x11, Item item)
{
    if (!X11Harness::pressKeys(QStringLiteral("alt+g")))
        return false;
    // The item's key goes to the menu once it is open.
    const QString menu = x11.waitForWindow();
    return !menu.isEmpty() && X11Harness::pressKeys(accessKey(item)) && x11.waitUntilClosed(menu);
}

}
