/*
 * Writes an Action as one line of English. Action::describe() picks the sentence by kind and puts
 * in the fields that kind uses, worded by the small helpers above it; fields that play no part in
 * the kind are left out of the text. Nothing here changes the action or keeps state.
 */
#include "fuzz/FuzzAction.h"

#include <QStringList>

namespace fuzz {

namespace {

QString describeSpot(const Spot& spot)
{
    // Each place uses the offset, so its text is made once. The wording after it tells which
    // corner the offset counts from.
    const QString offset = QStringLiteral("(%1, %2)").arg(spot.offset.x()).arg(spot.offset.y());
    switch (spot.place) {
    case Place::Point: return QStringLiteral("point %1 at %2").arg(spot.point).arg(offset);
    case Place::Background: return QStringLiteral("the client at %1").arg(offset);
    case Place::Counter: return QStringLiteral("the counter at %1").arg(offset);
    case Place::OutsideClient: return QStringLiteral("the client at %1, outside it").arg(offset);
    case Place::MenuBar: return QStringLiteral("the menu bar at %1").arg(offset);
    case Place::Frame: return QStringLiteral("the window's edge at %1").arg(offset);
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new place has no text.
    return {};
}

QString describeButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    case Qt::BackButton: return QStringLiteral("back");
    case Qt::ForwardButton: return QStringLiteral("forward");
    // Any other button is shown by its value in hexadecimal: 0x20 reads "button 0x20".
    default: return QStringLiteral("button 0x%1").arg(static_cast<unsigned>(button), 0, 16);
    }
}

QString describeModifiers(Qt::KeyboardModifiers modifiers)
{
    // The order of this table is the order of the names in the text, so the same keys always read
    // the same: Alt and Shift give "Shift+Alt".
    static const std::pair<Qt::KeyboardModifier, const char*> kNames[] = {{Qt::ShiftModifier, "Shift"},
                                                                          {Qt::ControlModifier, "Ctrl"},
                                                                          {Qt::AltModifier, "Alt"},
                                                                          {Qt::MetaModifier, "Meta"},
                                                                          {Qt::KeypadModifier, "Keypad"}};
    QStringList held;
    for (const auto& [modifier, name] : kNames) {
        if (modifiers.testFlag(modifier))
            held << QString::fromLatin1(name);
    }
    // The text brings its own leading space, so callers put it straight after the button's name;
    // with no key held it adds nothing.
    return held.isEmpty() ? QString() : QStringLiteral(" with ") + held.join(QLatin1Char('+'));
}

QString describeDragEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::DragEnter: return QStringLiteral("drag-enter");
    case QEvent::DragMove: return QStringLiteral("drag-move");
    // Any type other than the two above reads as a drop, which is also the default of
    // Action::dragEvent.
    default: return QStringLiteral("drop");
    }
}

QString describeItem(MenuItem item)
{
    switch (item) {
    case MenuItem::About: return QStringLiteral("About");
    case MenuItem::Instructions: return QStringLiteral("Instructions");
    case MenuItem::NewGame: return QStringLiteral("New-Game");
    case MenuItem::Redo: return QStringLiteral("Redo");
    case MenuItem::Undo: return QStringLiteral("Undo");
    case MenuItem::Sound: return QStringLiteral("Sound");
    case MenuItem::Exit: return QStringLiteral("Exit, then start a new window");
    }
    return {};
}

}

QString Action::describe() const
{
    // Gives texts such as "left with Ctrl". It is worked out for every kind, but only the two
    // click kinds use it.
    const QString press = describeButton(button) + describeModifiers(modifiers);
    switch (kind) {
    // Both texts go in through one arg() call, which replaces the two markers in a single pass and
    // does not look for markers inside the inserted text.
    case Kind::Press: return QStringLiteral("press %1 on %2").arg(press, describeSpot(spot));
    case Kind::DoubleClick: return QStringLiteral("double-click %1 on %2").arg(press, describeSpot(spot));
    case Kind::MouseMove: return QStringLiteral("move the pointer to %1").arg(describeSpot(spot));
    case Kind::Drag:
        // Chained arg() calls fill the lowest marker left, so their order must be source, marbles
        // passed, spot.
        return QStringLiteral("drag marble %1 over %2 other marbles, drop on %3")
            .arg(source)
            .arg(marblesPassed)
            .arg(describeSpot(spot));
    case Kind::DragWithoutDrop:
        // "left" is fixed because FuzzedWindow::apply() presses the left button for this kind,
        // whatever button holds. No space stands before the second word's marker, as
        // describeModifiers() supplies it.
        return QStringLiteral("press left%1 on marble %2, its drag ends with no drop")
            .arg(describeModifiers(modifiers))
            .arg(source);
    case Kind::ForeignDrop:
        return QStringLiteral("send a foreign %1 claiming marble %2 to %3")
            .arg(describeDragEvent(dragEvent))
            .arg(source)
            .arg(describeSpot(spot));
    case Kind::Menu: return QStringLiteral("choose Game > %1").arg(describeItem(item));
    }
    return {};
}

}
