/*
 * Plays each Action both on a real frmVelmora window and on a ReferenceGame, expected_, and
 * reports the first rule that the window breaks. apply() empties the cue list, carries out the
 * action on both sides, deletes finished drags, compares the cues, then checks the window against
 * itself and lastly against expected_. The two sides must stay in step: any path that makes the
 * window move must make the same change in expected_ and soundOn_. Where the pointer's target
 * decides the outcome, seenAt() says what a player sees there, while resolve() finds the widget
 * that gets the event.
 */
#include "fuzz/FuzzedWindow.h"

#include "board/BoardGeometry.h"
#include "board/BoardImage.h"
#include "board/frmVelmora.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace fuzz {

namespace {

// These are the object names by which menuItem() finds the actions, so they must match the
// window's own names letter for letter.
const char* itemName(MenuItem item)
{
    switch (item) {
    case MenuItem::About: return "mnuAbout";
    case MenuItem::Instructions: return "mnuInstructions";
    case MenuItem::NewGame: return "mnuNewGame";
    case MenuItem::Redo: return "mnuRedo";
    case MenuItem::Undo: return "mnuUndo";
    case MenuItem::Sound: return "mnuSound";
    case MenuItem::Exit: return "mnuExit";
    }
    return "";
}

QAction* menuItem(const frmVelmora& window, MenuItem item)
{
    // findChild() returns null when no action has the name, and the callers use the result without
    // a test, so a new MenuItem needs its name in itemName() first.
    return window.findChild<QAction*>(QString::fromLatin1(itemName(item)));
}

// The mask the game is meant to see: Shift 1, Ctrl 2, Alt 4, nothing else.
int modifierMask(Qt::KeyboardModifiers modifiers)
{
    // Shift with Ctrl gives 3, which is neither redo nor undo in press(). Meta and Keypad add
    // nothing, so Shift with Meta still gives 1.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        + (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Here held is the set of buttons down after the event: a press includes its own button, a release
// no longer does. sendEvent() delivers at once, so the handler has run, and the event on the stack
// is done with, when this returns.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

QString pointList(const board::Occupancy& marbles)
{
    QStringList points;
    for (int point = 0; point < board::kPointCount; ++point) {
        if (marbles.test(static_cast<std::size_t>(point)))
            points << QString::number(point);
    }
    return QStringLiteral("[%1]").arg(points.join(QLatin1Char(' ')));
}

QString recordText(board::MoveRecord move)
{
    return QStringLiteral("(%1, %2)").arg(move.source).arg(move.target);
}

// The board as its marble images show it, read without the window's help.
board::Occupancy shownMarbles(const frmVelmora& window)
{
    // isHidden() tells whether the image itself was hidden, not whether it can be seen on screen,
    // so the answer does not depend on the state of the window around it. A point with no image
    // counts as empty.
    board::Occupancy shown;
    for (std::int16_t point = 0; point < board::kPointCount; ++point) {
        const BoardImage* marble = window.marbleImage(point);
        if (marble != nullptr && !marble->isHidden())
            shown.set(static_cast<std::size_t>(point));
    }
    return shown;
}

// Checks one rule; the detail is only worked out when the rule is broken.
template <typename Detail>
std::optional<Fault> unless(bool holds, const char* rule, Detail detail)
{
    // The detail is called before this returns or not at all, so the callers' lambdas may capture
    // locals by reference.
    if (holds)
        return std::nullopt;
    return Fault{QString::fromLatin1(rule), detail()};
}

}

FuzzedWindow::FuzzedWindow()
{
    openWindow();
}

FuzzedWindow::~FuzzedWindow() = default;

void FuzzedWindow::openWindow()
{
    // The old window is destroyed before the new one is made; a plain assignment would build the
    // second while the first still stood.
    window_.reset();
    window_ = std::make_unique<frmVelmora>();
    // Shown, the window lays out its client and menu bar, so that the pointer
    // finds the board where a player sees it.
    window_->show();
    // Cleared only after the old window is gone, so that nothing it signals while closing down
    // counts for the new one.
    unloaded_ = false;
    // The connection ends with the window that sends the signal, so each new window needs its own.
    QObject::connect(window_.get(), &frmVelmora::unloaded, [this] { unloaded_ = true; });
}

std::optional<Fault> FuzzedWindow::apply(const Action& action)
{
    // Only the cues asked for during this action are compared below.
    cues_.clear();
    // The setting at the start of the action decides whether a cue is due; Sound and Exit change
    // soundOn_ on the way.
    const bool soundWasOn = soundOn_;
    // Set by press(), drag() and chooseMenuItem() to whether expected_ made a move, an undo or a
    // redo.
    bool cueDue = false;
    std::optional<Fault> fault;
    switch (action.kind) {
    case Kind::Press:
    case Kind::DoubleClick: press(action, action.kind == Kind::DoubleClick, cueDue); break;
    case Kind::MouseMove: {
        const Target target = resolve(action.spot);
        // expected_ is left as it is, so check() reports a window whose board changes under a mere
        // movement of the pointer.
        sendMouse(target.widget, QEvent::MouseMove, target.at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        break;
    }
    case Kind::Drag: fault = drag(action, cueDue); break;
    case Kind::DragWithoutDrop:
        // An action replayed on another game may name a point whose marble is gone. It then does
        // nothing, but the checks below still run.
        if (expected_.holds(action.source)) {
            QWidget* marble = window_->marbleImage(action.source);
            const QPoint centre(board::kImageSize / 2, board::kImageSize / 2);
            // The press goes to the marble's image itself, not through resolve(). expected_ does
            // not change, so check() demands the same board afterwards and a drag index back at 0.
            QTest::mousePress(marble, Qt::LeftButton, action.modifiers, centre);
            QTest::mouseRelease(marble, Qt::LeftButton, action.modifiers, centre);
        }
        break;
    case Kind::ForeignDrop: fault = foreignDrop(action); break;
    case Kind::Menu: fault = chooseMenuItem(action.item, cueDue); break;
    }
    // Each drag leaves its QDrag to be deleted later, and no event loop runs
    // here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A fault found during the action is returned before the later checks, which would otherwise
    // report its consequences.
    if (fault)
        return fault;

    // At most one cue is due. The whole lists are compared, so a second cue, another cue or one
    // asked for with the sound off is a fault as well.
    const QStringList expectedCues = cueDue && soundWasOn ? QStringList{CueRecorder::dropCue()} : QStringList();
    if (cues_.cues() != expectedCues) {
        return Fault{QStringLiteral("one cue for each move, undo and redo while the sound is on"),
                     QStringLiteral("asked for [%1], expected [%2]")
                         .arg(cues_.cues().join(QStringLiteral(", ")), expectedCues.join(QStringLiteral(", ")))};
    }
    return check();
}

// Gives the spot in the client's coordinates, or nothing for places that are not looked up there.
// The counter is read from the window at the moment of the call, so the answer changes once a move
// has shifted it.
std::optional<QPoint> FuzzedWindow::clientPosition(const Spot& spot) const
{
    switch (spot.place) {
    case Place::Point: return board::imageTopLeft(spot.point) + spot.offset;
    case Place::Background: return spot.offset;
    case Place::Counter: return window_->counter()->pos() + spot.offset;
    case Place::OutsideClient:
    case Place::MenuBar:
    case Place::Frame: return std::nullopt;
    }
    return std::nullopt;
}

// Tells what a player would take the spot for, with the marbles taken from expected_ and not from
// the window's images. That keeps the expected result independent of the code under test.
FuzzedWindow::Seen FuzzedWindow::seenAt(const Spot& spot) const
{
    // Beyond its edge the client still gets the event, with nothing on it at that place, so such a
    // press counts as one on the background.
    if (spot.place == Place::OutsideClient)
        return {Seen::Background};
    const std::optional<QPoint> at = clientPosition(spot);
    if (!at)
        return {Seen::NotTheBoard};
    // Point (r, c) shows at (c * 50 + 74, r * 50 + 44), 32 pixels square;
    // the counter and the rim let the pointer through.
    for (std::int16_t point = 0; point < board::kPointCount; ++point) {
        // For point 24, 24 % 7 and 24 / 7 are both 3, so its image starts at (224, 194) and
        // reaches to (255, 225). A background spot at (230, 200) is therefore seen as point 24.
        // The numbers are written out, not taken from board::imageTopLeft(), so a new layout must
        // be entered here too.
        const QRect image(point % 7 * 50 + 74, point / 7 * 50 + 44, 32, 32);
        if (ReferenceGame::onCross(point) && image.contains(*at))
            return {expected_.holds(point) ? Seen::Marble : Seen::Hole, point};
    }
    return {Seen::Background};
}

FuzzedWindow::Target FuzzedWindow::resolve(const Spot& spot) const
{
    QWidget* client = window_->client();
    if (const std::optional<QPoint> at = clientPosition(spot)) {
        // The toolkit's own choice of the widget under the pointer.
        QWidget* widget = client->childAt(*at);
        // No child at that place means the bare client gets the event, with the position
        // unchanged.
        if (widget == nullptr)
            return Target{client, *at};
        return Target{widget, widget->mapFrom(client, *at)};
    }
    switch (spot.place) {
    // The offset already counts from the menu bar's corner, so it needs no mapping.
    case Place::MenuBar: return Target{window_->findChild<QMenuBar*>(), spot.offset};
    case Place::Frame: {
        QWidget* widget = window_->childAt(spot.offset);
        if (widget == nullptr)
            return Target{window_.get(), spot.offset};
        return Target{widget, widget->mapFrom(window_.get(), spot.offset)};
    }
    // Of the remaining places only OutsideClient gets here. childAt() would find nothing at such
    // coordinates, so the client is named directly and the negative offset is passed on as it is.
    default: return Target{client, spot.offset};
    }
}

// Drag events go to the innermost widget under the pointer that takes drops.
FuzzedWindow::Target FuzzedWindow::dropTarget(const Spot& spot) const
{
    Target target = resolve(spot);
    // The climb stops at the client even if that takes no drops. The spot must lie in the client
    // area, as the fuzzer's drags and foreign drops do; from the menu bar or the edge the climb
    // need not meet the client.
    while (!target.widget->acceptDrops() && target.widget != window_->client()) {
        // The position is mapped first, while target.widget is still the child; after the step up
        // it would be mapped from the wrong widget.
        target.at = target.widget->mapToParent(target.at);
        target.widget = target.widget->parentWidget();
    }
    return target;
}

void FuzzedWindow::press(const Action& action, bool doubleClick, bool& cueDue)
{
    // Only the first press of a double-click counts, and only with Shift
    // alone or Ctrl alone, on an empty hole or the background.
    const Seen seen = seenAt(action.spot);
    if (seen.what == Seen::Hole || seen.what == Seen::Background) {
        // seenAt() has run before this point because redo() and undo() change the marbles it
        // reads. The mouse button plays no part, and cueDue stays false when there is nothing to
        // redo or undo.
        const int mask = modifierMask(action.modifiers);
        if (mask == 1)
            cueDue = expected_.redo();
        else if (mask == 2)
            cueDue = expected_.undo();
    }
    // Found once, before any event is sent. The release and the second press go to the same widget
    // even if the first press moved marbles or the counter, much as a mouse grab would have it.
    const Target target = resolve(action.spot);
    sendMouse(target.widget, QEvent::MouseButtonPress, target.at, action.button, action.button, action.modifiers);
    sendMouse(target.widget, QEvent::MouseButtonRelease, target.at, action.button, Qt::NoButton, action.modifiers);
    // expected_ is not moved again here, so a window that takes the second press as another undo
    // or redo is caught by check().
    if (doubleClick) {
        sendMouse(target.widget, QEvent::MouseButtonDblClick, target.at, action.button, action.button,
                  action.modifiers);
        sendMouse(target.widget, QEvent::MouseButtonRelease, target.at, action.button, Qt::NoButton, action.modifiers);
    }
    // A press on the Game menu's title opens it; the player closes it again.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

std::optional<Fault> FuzzedWindow::drag(const Action& action, bool& cueDue)
{
    // A drag starts only from a marble that shows.
    if (!expected_.holds(action.source))
        return std::nullopt;
    BoardImage* marble = window_->marbleImage(action.source);
    // The first drag-over is the marble's own image, then one for each
    // marble passed on the way.
    for (int over = 0; over <= action.marblesPassed; ++over)
        window_->imgMarble_DragOver(marble);
    // From the first drag-over the marble must be hidden and its point recorded. The drop has to
    // set the index back to 0, which checkInvariants() tests after the action.
    if (!marble->isHidden() || window_->dragIndex() != action.source) {
        return Fault{QStringLiteral("a drag lifts its marble"),
                     QStringLiteral("marble %1 %2, intDragIndex %3")
                         .arg(action.source)
                         .arg(marble->isHidden() ? "hidden" : "shown")
                         .arg(window_->dragIndex())};
    }

    // Only a drop into an empty hole can be a move. The expected board keeps
    // the lifted marble in its hole, so a drop back there is seen on a
    // marble: no move either way.
    const Seen seen = seenAt(action.spot);
    // jump() decides whether source to this point is a move and returns the answer, so an illegal
    // drop leaves expected_ unchanged and no cue due.
    if (seen.what == Seen::Hole)
        cueDue = expected_.jump({action.source, seen.point});

    // Resolved after the marble was lifted. childAt() passes over hidden widgets, so a drop back
    // at the start finds what lies under the marble, not the marble itself.
    const Target target = dropTarget(action.spot);
    const auto* image = qobject_cast<const BoardImage*>(target.widget);
    // Marbles and holes are both BoardImages and share their indices, so the index alone does not
    // tell them apart. The image is compared with the one the window keeps at that index in each
    // set, and what is neither goes to the form.
    if (image != nullptr && window_->marbleImage(image->index()) == image)
        window_->imgMarble_DragDrop(marble);
    else if (image != nullptr && window_->holeImage(image->index()) == image)
        window_->imgHole_DragDrop(image->index(), marble);
    else
        window_->Form_DragDrop(marble);
    return std::nullopt;
}

std::optional<Fault> FuzzedWindow::foreignDrop(const Action& action) const
{
    // What a drag of the claimed marble carries, offered by no drag of this
    // window.
    QMimeData data;
    QByteArray payload;
    // The stream is a temporary that ends with this statement, so the payload is complete on the
    // next line. A 16-bit source is written as two bytes, high byte first: 24 becomes 00 18.
    QDataStream(&payload, QIODevice::WriteOnly) << action.source;
    data.setData(QStringLiteral("application/x-velmora-marble"), payload);

    const Target target = dropTarget(action.spot);
    // The enter and move events derive from QDropEvent, so one pointer can hold any of the three,
    // and the receiver still sees the real type.
    std::unique_ptr<QDropEvent> event;
    if (action.dragEvent == QEvent::DragEnter)
        event = std::make_unique<QDragEnterEvent>(target.at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    else if (action.dragEvent == QEvent::DragMove)
        event = std::make_unique<QDragMoveEvent>(target.at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    else
        event = std::make_unique<QDropEvent>(QPointF(target.at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Qt hands a move or a drop only to a widget that took the drag's enter,
    // and the window must refuse the enter itself: a move or a drop that is
    // taken, or an enter that is not refused, is a drag let in.
    event->setAccepted(action.dragEvent == QEvent::DragEnter);
    // Delivered at once, so data, which the event only points to, is still alive while the widget
    // handles it.
    QCoreApplication::sendEvent(target.widget, event.get());
    const bool refused = !event->isAccepted();
    // The drag goes on elsewhere; the leave also makes Qt forget a widget that
    // wrongly took the enter.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(target.widget, &leave);
    // Only the refusal is judged here. expected_ is not touched, so the checks that follow in
    // apply() also show whether the drag changed the game.
    return unless(refused, "a drag from elsewhere is refused",
                  [&] { return QStringLiteral("%1 took it").arg(target.widget->objectName()); });
}

std::optional<Fault> FuzzedWindow::chooseMenuItem(MenuItem item, bool& cueDue)
{
    // This pointer belongs to the present window. The Exit branch replaces that window, so it must
    // return before the trigger() at the end.
    QAction* menuAction = menuItem(*window_, item);
    // The boxes and Exit trigger the action themselves and return. The other items first change
    // expected_ or soundOn_ and then share the trigger() after the switch.
    switch (item) {
    case MenuItem::About:
    case MenuItem::Instructions: {
        // The box is modal: it is closed from inside its own event loop, as
        // soon as it shows, with the key a player would use.
        QString shownTitle;
        QTimer closer;
        // With an interval of 0 the timer fires on each pass of the event loop, so it tries again
        // until the box is up.
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            // The title is read before the key is sent, since closing may destroy the box, and the
            // timer stops first so that only one Escape is sent. If no box ever shows, the title
            // stays empty and the rule below fails.
            shownTitle = box->windowTitle();
            closer.stop();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Started before the trigger, because trigger() does not return until the modal box is
        // closed.
        closer.start();
        menuAction->trigger();
        const QString title =
            item == MenuItem::About ? QStringLiteral("Velmora") : QStringLiteral("Velmora playing instructions");
        return unless(shownTitle == title, "About and Instructions show their modal box", [&] {
            return QStringLiteral("the box shown was \"%1\", expected \"%2\"").arg(shownTitle, title);
        });
    }
    case MenuItem::NewGame: expected_.newGame(); break;
    // redo() and undo() return whether they did anything. At either end of the history they leave
    // expected_ as it is, so the window must stay still and silent too.
    case MenuItem::Redo: cueDue = expected_.redo(); break;
    case MenuItem::Undo: cueDue = expected_.undo(); break;
    case MenuItem::Sound: soundOn_ = !soundOn_; break;
    case MenuItem::Exit: {
        menuAction->trigger();
        // Copied before openWindow(), which sets unloaded_ back to false.
        const bool unloaded = unloaded_;
        openWindow();
        // The new window starts a new game with the sound on, so both expectations are set back
        // with it; without this the next check would compare it with the old game.
        expected_.newGame();
        soundOn_ = true;
        return unless(unloaded, "Exit unloads the window", [] { return QStringLiteral("the window did not close"); });
    }
    }
    menuAction->trigger();
    return std::nullopt;
}

std::optional<Fault> FuzzedWindow::check() const
{
    // The window's own consistency comes first, so a state that contradicts itself is named as
    // such before it is compared with the expected game.
    if (std::optional<Fault> fault = checkInvariants())
        return fault;
    return checkAgainstExpected();
}

std::optional<Fault> FuzzedWindow::checkInvariants() const
{
    const frmVelmora& window = *window_;
    // 0 stands for no drag. It cannot be mistaken for a marble's point, since marble image 0 must
    // never show, as tested below.
    std::optional<Fault> fault = unless(window.dragIndex() == 0, "no drag is recorded between actions",
                                        [&] { return QStringLiteral("intDragIndex is %1").arg(window.dragIndex()); });

    for (std::int16_t point = 0; point < board::kPointCount && !fault; ++point) {
        const BoardImage* hole = window.holeImage(point);
        // A point with no hole image counts as not shown, which is right for the points off the
        // cross.
        const bool holeShown = hole != nullptr && !hole->isHidden();
        fault =
            unless(holeShown == ReferenceGame::onCross(point), "the holes of the cross show, and no other image", [&] {
                return QStringLiteral("hole image %1 is %2").arg(point).arg(holeShown ? "shown" : "hidden");
            });
    }
    const board::Occupancy shown = shownMarbles(window);
    const int marblesLeft = window.marblesLeft();
    const int moveNo = window.moveNo();
    // After three moves this is record 4, the one Redo would play; if it is empty, there is
    // nothing to redo.
    const board::MoveRecord next = window.moves().record(static_cast<std::int16_t>(moveNo + 1));
    const bool undoOn = menuItem(window, MenuItem::Undo)->isEnabled();
    const bool redoOn = menuItem(window, MenuItem::Redo)->isEnabled();
    if (!fault) {
        fault = unless(!shown.test(0), "the templates never show",
                       [] { return QStringLiteral("marble image 0 is shown"); });
    }
    if (!fault) {
        fault = unless(static_cast<int>(shown.count()) == marblesLeft, "the marbles shown are the marbles left", [&] {
            return QStringLiteral("%1 shown %2, intMarblesLeft %3")
                .arg(shown.count())
                .arg(pointList(shown))
                .arg(marblesLeft);
        });
    }
    if (!fault) {
        // Each move takes one marble: after 5 moves 27 must be left.
        fault = unless(marblesLeft == board::kMarbleCount - moveNo, "intMarblesLeft = 32 - intMoveNo",
                       [&] { return QStringLiteral("intMarblesLeft %1, intMoveNo %2").arg(marblesLeft).arg(moveNo); });
    }
    if (!fault) {
        fault = unless(undoOn == (moveNo > 0), "Undo is enabled exactly when a move was made",
                       [&] { return QStringLiteral("Undo %1 at move %2").arg(undoOn ? "on" : "off").arg(moveNo); });
    }
    if (!fault) {
        fault = unless(redoOn == !next.isEmpty(), "Redo is enabled exactly when the next record holds a move", [&] {
            return QStringLiteral("Redo %1, record %2 is %3")
                .arg(redoOn ? "on" : "off")
                .arg(moveNo + 1)
                .arg(recordText(next));
        });
    }
    if (!fault) {
        const QLabel* counter = window.counter();
        fault = unless(counter->text() == QString::number(marblesLeft), "the counter reads the marbles left", [&] {
            return QStringLiteral("it reads \"%1\", intMarblesLeft %2").arg(counter->text()).arg(marblesLeft);
        });
        // Stays at -1 when the counter's position fits no point of the cross, which is a fault by
        // itself.
        int counterPoint = -1;
        for (std::int16_t point = 0; point < board::kPointCount; ++point) {
            if (ReferenceGame::onCross(point) && board::counterTopLeft(point) == counter->pos())
                counterPoint = point;
        }
        if (!fault) {
            // The range is tested first, as -1 turned into an unsigned index would lie far outside
            // the board.
            fault = unless(counterPoint >= 0 && !shown.test(static_cast<std::size_t>(counterPoint)),
                           "the counter stands in an empty hole", [&] {
                               return QStringLiteral("it stands at (%1, %2), at point %3")
                                   .arg(counter->x())
                                   .arg(counter->y())
                                   .arg(counterPoint);
                           });
        }
    }
    if (!fault) {
        QList<board::MoveRecord> made;
        // Records are numbered from 1, so move number n is record n and the loop includes moveNo.
        for (std::int16_t number = 1; number <= moveNo; ++number)
            made << window.moves().record(number);
        // Holds nothing when one of the records is not a jump. An empty optional never equals a
        // board, so that case breaks the rule too, and the detail says so.
        const std::optional<board::Occupancy> replayed = ReferenceGame::boardAfter(made);
        fault = unless(replayed == shown, "the board is where records 1 to intMoveNo lead from the start", [&] {
            QStringList records;
            for (const board::MoveRecord& move : made)
                records << recordText(move);
            return QStringLiteral("records [%1] lead to %2, the board is %3")
                .arg(records.join(QLatin1Char(' ')),
                     replayed ? pointList(*replayed) : QStringLiteral("no board: one is no jump"), pointList(shown));
        });
    }
    return fault;
}

std::optional<Fault> FuzzedWindow::checkAgainstExpected() const
{
    const frmVelmora& window = *window_;
    const board::Occupancy shown = shownMarbles(window);
    // A window can agree with itself and still be wrong, for example after undoing two moves for
    // one press. Only this comparison with the played actions shows it.
    std::optional<Fault> fault =
        unless(shown == expected_.marbles(), "the board is where the player's actions lead", [&] {
            return QStringLiteral("the board is %1, expected %2").arg(pointList(shown), pointList(expected_.marbles()));
        });
    if (!fault) {
        fault = unless(window.moveNo() == expected_.moveNo(), "intMoveNo counts the moves applied", [&] {
            return QStringLiteral("intMoveNo %1, expected %2").arg(window.moveNo()).arg(expected_.moveNo());
        });
    }
    // The records that can be walked: those made and those that can be made
    // again, up to the first empty one. Stale records beyond it do not count.
    const QList<board::MoveRecord>& records = expected_.records();
    // With five records, numbers 1 to 5 must match and number 6 must be empty, so that Redo ends
    // where it should. When the history is full there is no record after the last, and the second
    // bound stops the loop.
    for (qsizetype number = 1; number <= records.size() + 1 && number <= board::MoveHistory::kRecordCount && !fault;
         ++number) {
        const board::MoveRecord held = window.moves().record(static_cast<std::int16_t>(number));
        // List positions count from 0 and records from 1, hence the - 1. Past the end of the list
        // an empty record is wanted.
        const board::MoveRecord wanted = number <= records.size() ? records[number - 1] : board::MoveRecord{};
        fault = unless(held == wanted, "the history holds the moves made and those that can be made again", [&] {
            return QStringLiteral("record %1 is %2, expected %3").arg(number).arg(recordText(held), recordText(wanted));
        });
    }
    if (!fault) {
        // checkInvariants() accepts any empty hole for the counter; here it must be the one that
        // expected_ names.
        const QPoint place = board::counterTopLeft(static_cast<std::int16_t>(expected_.counterPoint()));
        fault = unless(window.counter()->pos() == place, "the counter stands in the hole last emptied", [&] {
            return QStringLiteral("it stands at (%1, %2), expected point %3")
                .arg(window.counter()->x())
                .arg(window.counter()->y())
                .arg(expected_.counterPoint());
        });
    }
    if (!fault) {
        // soundOn_ changes only with Sound and Exit, so a new game, an undo or a stray click that
        // alters the check mark is a fault.
        const bool soundChecked = menuItem(window, MenuItem::Sound)->isChecked();
        fault = unless(soundChecked == soundOn_, "Sound turns over when chosen, and only then",
                       [&] { return QStringLiteral("Sound is %1").arg(soundChecked ? "checked" : "unchecked"); });
    }
    return fault;
}

}
