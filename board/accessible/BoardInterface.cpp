/*
 * Presents the board's client widget to a screen reader as one flat list of children. A hole's
 * index is its place in a sorted list of board points, so points and indexes convert both ways;
 * the focus and the lookups by position and by identity go through the same child function. Hole
 * interfaces are made there on first request and deleted with the board's interface.
 */
#include "board/accessible/BoardInterface.h"

#include "board/BoardGeometry.h"
#include "board/KeyboardCursor.h"
#include "board/accessible/Announcements.h"
#include "board/accessible/BoardNarrator.h"
#include "board/accessible/HoleInterface.h"
#include "board/frmVelmora.h"

#include <QLabel>

namespace board::accessible {

namespace {

// The board's points in order: the children's order.
const std::vector<std::int16_t>& holePoints()
{
    static const std::vector<std::int16_t> points = [] {
        std::vector<std::int16_t> all;
        for (std::int16_t point = 1; point < kPointCount; ++point) {
            if (isBoardPoint(point))
                all.push_back(point);
        }
        return all;
    }();
    return points;
}

const int kHoleCount = static_cast<int>(holePoints().size());
constexpr int kOtherChildCount = 2;

}

BoardInterface::BoardInterface(frmVelmora* window)
        : QAccessibleWidget(window->client(), QAccessible::Grouping), window_(window)
{
}

BoardInterface::~BoardInterface()
{
    // Registered interfaces are held in Qt's cache and are removed from it by id; 0 marks a hole
    // never asked for.
    for (const QAccessible::Id id : holes_) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int BoardInterface::childIndexOf(std::int16_t point)
{
    // A point missing from the list gives the list's size, which is the counter's index, so
    // callers must pass a point of the board.
    const auto& points = holePoints();
    return static_cast<int>(std::find(points.begin(), points.end(), point) - points.begin());
}

QString BoardInterface::text(QAccessible::Text t) const
{
    // Read whenever the focus comes back to the board, from a box too: once
    // the game is over, how it ended.
    if (t == QAccessible::Name) {
        const Occupancy occupied = window_->occupancy();
        return gameEndText(occupied).value_or(boardSummary(occupied));
    }
    return QAccessibleWidget::text(t);
}

int BoardInterface::childCount() const
{
    return kHoleCount + kOtherChildCount;
}

QAccessibleInterface* BoardInterface::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Past the holes the index starts again from 0: with 33 holes, 33 becomes 0, the counter, and
    // 34 becomes 1, the notice.
    if (index >= kHoleCount)
        return widgetChild(index - kHoleCount);
    // The first call fills the list with zero ids, meaning not yet made; later calls leave it as
    // it is.
    holes_.resize(static_cast<std::size_t>(kHoleCount));
    QAccessible::Id& id = holes_[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new HoleInterface(window_, holePoints()[static_cast<std::size_t>(index)]));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardInterface::widgetChild(int index) const
{
    QWidget* widget = index == 0 ? static_cast<QWidget*>(window_->counter())
                                 : window_->client()->findChild<QLabel*>(QLatin1String(BoardNarrator::kNoticeName));
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

int BoardInterface::indexOfChild(const QAccessibleInterface* child) const
{
    // Comparing pointers works because a hole's id leads to the same interface each time; the
    // search also makes the interfaces of the holes it passes.
    for (int index = 0; index < childCount(); ++index) {
        if (this->child(index) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* BoardInterface::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* candidate = child(index);
        if (candidate != nullptr && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* BoardInterface::focusChild() const
{
    if (!window_->client()->hasFocus())
        return nullptr;
    return child(childIndexOf(window_->cursor()->point()));
}

}
