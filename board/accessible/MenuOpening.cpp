#include "board/accessible/MenuOpening.h"

#include <QMenu>

namespace board::accessible {

void MenuOpening::watch(QMenu* menu)
{
    if (menu->findChild<MenuOpening*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        new MenuOpening(menu);
}

const QAction* MenuOpening::openedOn(const QMenu* menu)
{
    const auto* opening = menu->findChild<MenuOpening*>(QString(), Qt::FindDirectChildrenOnly);
    return opening != nullptr ? opening->openedOn_.data() : nullptr;
}

MenuOpening::MenuOpening(QMenu* menu) : QObject(menu)
{
    // A reader first asks for the menu as it pops up, before its first item
    // lights: watching may begin with the first opening itself.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        openedOn_ = nullptr;
        opening_ = true;
    });
    connect(menu, &QMenu::hovered, this, [this](QAction* item) {
        openedOn_ = opening_ ? item : nullptr;
        opening_ = false;
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        openedOn_ = nullptr;
        opening_ = false;
    });
}

}
