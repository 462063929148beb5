/*
 * Answers a reader's questions about one hole by asking the window at that moment: the name comes
 * from the occupancy and the keyboard cursor, the description from the BoardNarrator, the place
 * from the hole's image. Once the window is gone isValid() turns false, and the other methods
 * count on it being true.
 */
#include "board/accessible/HoleInterface.h"

#include "board/BoardImage.h"
#include "board/KeyboardCursor.h"
#include "board/accessible/Announcements.h"
#include "board/accessible/BoardNarrator.h"

#include <QWindow>

namespace board::accessible {

HoleInterface::HoleInterface(frmVelmora* window, std::int16_t point) : window_(window), point_(point)
{
}

bool HoleInterface::isValid() const
{
    return !window_.isNull();
}

QWindow* HoleInterface::window() const
{
    return window_->windowHandle();
}

QAccessibleInterface* HoleInterface::parent() const
{
    return QAccessible::queryAccessibleInterface(window_->client());
}

QString HoleInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        // The search stays with the window's direct children; while there is no narrator, the hole
        // has no description.
        const auto* narrator = window_->findChild<BoardNarrator*>(QString(), Qt::FindDirectChildrenOnly);
        return narrator != nullptr ? narrator->newsAt(point_) : QString();
    }
    return t == QAccessible::Name ? nameOf(*window_, point_) : QString();
}

QString HoleInterface::nameOf(const frmVelmora& window, std::int16_t point)
{
    if (!holdsMarble(window.occupancy(), point))
        return holeName(point, Holds::Empty);
    const KeyboardCursor* cursor = window.cursor();
    const bool pickedUp = cursor->isPickedUp() && cursor->point() == point;
    return holeName(point, pickedUp ? Holds::PickedUp : Holds::Marble);
}

QRect HoleInterface::rect() const
{
    const BoardImage* hole = window_->holeImage(point_);
    return QRect(hole->mapToGlobal(QPoint(0, 0)), hole->size());
}

QAccessible::State HoleInterface::state() const
{
    QAccessible::State state;
    state.focusable = true;
    // Both must hold, the board having the keyboard and the cursor standing on this point, so at
    // most one hole is focused.
    state.focused = window_->client()->hasFocus() && window_->cursor()->point() == point_;
    state.invisible = !window_->isVisible();
    return state;
}

}
