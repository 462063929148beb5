// The game's objects as a screen reader's bridge asks for them: the window,
// the board and its holes, the counter and the menu items, read through
// Qt's accessibility interfaces without a bus.
#include "board/KeyboardCursor.h"
#include "board/accessible/AccessibleFactory.h"
#include "platform/accessibility/ReaderNews.h"
#include "support/Play.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QAccessibleInterface* readerOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The reader's object for a hole, found by its place; null off the cross.
QAccessibleInterface* holeOf(frmVelmora& window, int point)
{
    const QWidget* image = window.holeImage(static_cast<std::int16_t>(point));
    if (image == nullptr)
        return nullptr;
    QAccessibleInterface* board = readerOf(window.client());
    for (int index = 0; index < board->childCount(); ++index) {
        QAccessibleInterface* child = board->child(index);
        if (child->role() == QAccessible::Cell && child->rect().topLeft() == image->mapToGlobal(QPoint(0, 0)))
            return child;
    }
    return nullptr;
}

}

class tst_accessible_objects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowBoardAndCounter();
    void holesAreNamedByWhatTheyHold_data();
    void holesAreNamedByWhatTheyHold();
    void focusFollowsTheCursor();
    void noticeCarriesTheNews_data();
    void noticeCarriesTheNews();
    void focusedHoleHoldsItsNews();
    void menuItems_data();
    void menuItems();
    void menusAreNamedByTheirTitles_data();
    void menusAreNamedByTheirTitles();
    void openedMenuIsToldWithItsFirstItem();
    void oneFocusInTheInstructionsBox();

private:
    std::unique_ptr<frmVelmora> window_;
};

void tst_accessible_objects::initTestCase()
{
    board::accessible::installAccessibleFactory();
}

void tst_accessible_objects::init()
{
    window_ = std::make_unique<frmVelmora>();
}

void tst_accessible_objects::cleanup()
{
    window_.reset();
}

void tst_accessible_objects::windowBoardAndCounter()
{
    QAccessibleInterface* window = readerOf(window_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Velmora"));
    QAccessibleInterface* board = readerOf(window_->client());
    QCOMPARE(board->role(), QAccessible::Grouping);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("32 marbles, centre empty"));
    // 33 holes, the counter and the notice; the images are not there.
    QCOMPARE(board->childCount(), 35);
    QAccessibleInterface* counter = readerOf(window_->counter());
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("32 marbles left"));
    QCOMPARE(counter->parent(), board);
    QVERIFY(board->indexOfChild(counter) >= 33);
    // The board's name says the count already: a reader passes the counter
    // over rather than say it twice.
    QVERIFY(counter->state().invisible);

    play::jump(*window_, {10, 24});
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("31 marbles"));
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("31 marbles left"));
    window_->UndoMove();
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("32 marbles left"));

    // Once the game is over the board's name says how it ended.
    for (const board::MoveRecord& move : play::kSolution)
        play::jump(*window_, move);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("One marble left, in the centre"));
}

void tst_accessible_objects::holesAreNamedByWhatTheyHold_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("pickUp");
    QTest::addColumn<QString>("name");
    QTest::newRow("centre at the start") << "" << 24 << false << "D4, empty";
    QTest::newRow("a marble") << "" << 10 << false << "D2, marble";
    QTest::newRow("after the first move, its target") << "10>24" << 24 << false << "D4, marble";
    QTest::newRow("after the first move, its source") << "10>24" << 10 << false << "D2, empty";
    QTest::newRow("after the first move, the jumped hole") << "10>24" << 17 << false << "D3, empty";
    QTest::newRow("picked up") << "" << 10 << true << "D2, marble, picked up";
}

void tst_accessible_objects::holesAreNamedByWhatTheyHold()
{
    QFETCH(QString, moves);
    QFETCH(int, point);
    QFETCH(bool, pickUp);
    QFETCH(QString, name);
    for (const board::MoveRecord& move : play::moves(moves))
        play::jump(*window_, move);
    if (pickUp) {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space})
            QTest::keyClick(window_->client(), key);
    }
    QAccessibleInterface* hole = holeOf(*window_, point);
    QVERIFY(hole);
    QCOMPARE(hole->text(QAccessible::Name), name);
    QCOMPARE(hole->parent(), readerOf(window_->client()));
    QCOMPARE(hole->parent()->child(hole->parent()->indexOfChild(hole)), hole);
}

void tst_accessible_objects::focusFollowsTheCursor()
{
    window_->show();
    window_->activateWindow();
    window_->client()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QAccessibleInterface* board = readerOf(window_->client());
    QCOMPARE(board->focusChild(), holeOf(*window_, 24));
    QVERIFY(holeOf(*window_, 24)->state().focused);
    QTest::keyClick(window_->client(), Qt::Key_Left);
    QTest::keyClick(window_->client(), Qt::Key_Left);
    QCOMPARE(board->focusChild(), holeOf(*window_, 23));
    QVERIFY(!holeOf(*window_, 24)->state().focused);
}

void tst_accessible_objects::noticeCarriesTheNews_data()
{
    QTest::addColumn<QString>("moves");
    // After the moves: u undo, r redo, n New-Game, k the keys of a jump
    // from D3 up, which D1 refuses.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("news");
    QTest::newRow("a move") << "10>24"
                            << ""
                            << "D2 over D3 to D4, 31 marbles left";
    QTest::newRow("an undo") << "10>24 15>17"
                             << "u"
                             << "Taken back: B3 over C3 to D3, 31 marbles left";
    QTest::newRow("a redo") << "10>24 15>17"
                            << "ur"
                            << "Made again: B3 over C3 to D3, 30 marbles left";
    QTest::newRow("a new game") << "10>24"
                                << "n"
                                << "New game";
    QTest::newRow("a refused jump") << "10>24 15>17"
                                    << "k"
                                    << "No jump up from D3 to D1: D1 is not empty";
    QTest::newRow("the end, solved") << play::solution(31) << ""
                                     << "D6 over D5 to D4. One marble left, in the centre";
    QTest::newRow("the end, redone") << play::solution(31) << "ur"
                                     << "Made again: D6 over D5 to D4. One marble left, in the centre";
    QTest::newRow("the end, stuck early") << "26>24 23>25 21>23 10>24 31>17 45>31"
                                          << ""
                                          << "D7 over D6 to D5. No moves left, 26 marbles left";
}

void tst_accessible_objects::noticeCarriesTheNews()
{
    QFETCH(QString, moves);
    QFETCH(QString, then);
    QFETCH(QString, news);
    // Each move and step an event of its own, whose news is told before the
    // next one comes.
    for (const board::MoveRecord& move : play::moves(moves)) {
        play::jump(*window_, move);
        QCoreApplication::processEvents();
    }
    for (const QChar step : then) {
        QCoreApplication::processEvents();
        if (step == u'u') {
            window_->UndoMove();
        } else if (step == u'r') {
            window_->RedoMove();
        } else if (step == u'n') {
            window_->NewGame();
        } else {
            for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Space, Qt::Key_Up}) {
                QTest::keyClick(window_->client(), key);
                QCoreApplication::processEvents();
            }
        }
    }
    QAccessibleInterface* board = readerOf(window_->client());
    QAccessibleInterface* notice = board->child(board->childCount() - 1);
    QCOMPARE(notice->role(), QAccessible::Notification);
    // All the news of one event, told once it is all in.
    QTRY_COMPARE(notice->text(QAccessible::Name), news);
    // Told, never drawn.
    QVERIFY(notice->state().invisible);
    // With no focus on the board, the news waits on the cursor's hole for
    // the focus to come back and read it, where readers hear it so.
    QCOMPARE(holeOf(*window_, window_->cursor()->point())->text(QAccessible::Description),
             platform::kReaderNewsIsDescription ? news : QString());
}

void tst_accessible_objects::focusedHoleHoldsItsNews()
{
    if (!platform::kReaderNewsIsDescription)
        QSKIP("This desktop's readers hear the news from the notice alone");
    window_->show();
    window_->activateWindow();
    window_->client()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const auto descriptions = [this] {
        QStringList all;
        for (int point = 0; point < board::kPointCount; ++point) {
            if (QAccessibleInterface* hole = holeOf(*window_, point))
                all << hole->text(QAccessible::Description);
        }
        all.removeAll(QString());
        return all;
    };
    // The first key shows the cursor and reads its hole, the next one says
    // why it changes nothing.
    QTest::keyClick(window_->client(), Qt::Key_Space);
    QTRY_COMPARE(holeOf(*window_, 24)->text(QAccessible::Description), QStringLiteral("D4, empty"));
    QTest::keyClick(window_->client(), Qt::Key_Space);
    QTRY_COMPARE(holeOf(*window_, 24)->text(QAccessible::Description), QStringLiteral("No marble on D4 to pick up"));
    QCOMPARE(descriptions().size(), 1);
    // The cursor moves on: the news is over, and the next hole has none.
    QTest::keyClick(window_->client(), Qt::Key_Left);
    QTRY_VERIFY(descriptions().isEmpty());
    QTest::keyClick(window_->client(), Qt::Key_Space);
    QTRY_COMPARE(holeOf(*window_, 23)->text(QAccessible::Description), QStringLiteral("C4, marble, picked up"));
    // Once the focus is elsewhere, coming back must not read it again.
    window_->client()->clearFocus();
    QVERIFY(descriptions().isEmpty());
}

void tst_accessible_objects::menuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("left spacer") << "a" << int(QAccessible::MenuItem) << ""
                                 << "";
    QTest::newRow("right spacer") << "b" << int(QAccessible::MenuItem) << ""
                                  << "";
    QTest::newRow("Game") << "mnuGame" << int(QAccessible::MenuItem) << "Game"
                          << "";
    QTest::newRow("Redo") << "mnuRedo" << int(QAccessible::MenuItem) << "Redo"
                          << "Shift+click";
    QTest::newRow("Undo") << "mnuUndo" << int(QAccessible::MenuItem) << "Undo"
                          << "Ctrl+click";
    QTest::newRow("Sound") << "mnuSound" << int(QAccessible::CheckBox) << "Sound"
                           << "";
    QTest::newRow("About, as Qt names it") << "mnuAbout" << int(QAccessible::MenuItem) << "About"
                                           << "";
}

void tst_accessible_objects::menuItems()
{
    QFETCH(QString, item);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto* menu = window_->findChild<QMenu*>(item);
    QAction* action = menu != nullptr ? menu->menuAction() : window_->findChild<QAction*>(item);
    QVERIFY(action);
    // Reached as a reader reaches it, from the menu bar or the menu it is in.
    QWidget* owner = menu != nullptr ? static_cast<QWidget*>(window_->findChild<QMenuBar*>())
                                     : window_->findChild<QMenu*>(QStringLiteral("mnuGame"));
    QAccessibleInterface* reader = readerOf(owner)->child(static_cast<int>(owner->actions().indexOf(action)));
    QVERIFY(reader);
    QCOMPARE(reader->object(), action);
    QCOMPARE(int(reader->role()), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(reader->text(QAccessible::Description), description);
    // The captions themselves are as they were.
    if (item == QLatin1String("mnuRedo"))
        QCOMPARE(action->text(), QStringLiteral("&Redo        (Shift+click)"));
    if (item == QLatin1String("mnuSound")) {
        QVERIFY(reader->state().checked);
        action->trigger();
        QVERIFY(!reader->state().checked);
    }
}

void tst_accessible_objects::menusAreNamedByTheirTitles_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::newRow("Game") << "mnuGame"
                          << "Game";
    QTest::newRow("left spacer") << "a" << QString();
    QTest::newRow("right spacer") << "b" << QString();
}

// A menu is named after its title, without the access key's ampersand, so
// that a reader can say which menu has opened; the spacers have no name.
void tst_accessible_objects::menusAreNamedByTheirTitles()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    auto* popup = window_->findChild<QMenu*>(menu);
    QVERIFY(popup);
    QAccessibleInterface* reader = readerOf(popup);
    QCOMPARE(reader->role(), QAccessible::PopupMenu);
    QCOMPARE(reader->text(QAccessible::Name), name);
}

// Opened by its key, the Game menu lights its first item, and that item
// tells a reader which menu has opened, until the player moves on.
void tst_accessible_objects::openedMenuIsToldWithItsFirstItem()
{
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* game = window_->findChild<QMenu*>(QStringLiteral("mnuGame"));
    QAccessibleInterface* menu = readerOf(game);
    const auto descriptions = [menu] {
        QStringList said;
        for (int index = 0; index < 3; ++index)
            said << menu->child(index)->text(QAccessible::Description);
        return said;
    };
    const QStringList untold{QString(), QString(), QString()};
    const auto open = [&] {
        QTest::keyClick(window_.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(game->isVisible());
        QCOMPARE(descriptions(), (QStringList{QStringLiteral("Game menu"), QString(), QString()}));
    };
    const auto close = [&] {
        QTest::keyClick(game, Qt::Key_Escape);
        QTest::keyClick(window_->findChild<QMenuBar*>(), Qt::Key_Escape);
        QTRY_VERIFY(!game->isVisible());
        QCOMPARE(descriptions(), untold);
    };
    open();
    close();
    // Told again at the next opening, but not when the player comes back.
    open();
    QTest::keyClick(game, Qt::Key_Down);
    QCOMPARE(descriptions(), untold);
    QTest::keyClick(game, Qt::Key_Up);
    QCOMPARE(descriptions(), untold);
    close();
}

// The box's OK button is focused, and nothing else in the box: not the row
// that holds it, though the row hands the keyboard on to it.
void tst_accessible_objects::oneFocusInTheInstructionsBox()
{
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QStringList focused;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QVERIFY(QTest::qWaitFor(
            [box] { return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == box; }));
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (node->state().focused)
                focused << QStringLiteral("%1 '%2'").arg(node->object()->metaObject()->className(),
                                                         node->text(QAccessible::Name));
            for (int index = 0; index < node->childCount(); ++index)
                walk(node->child(index));
        };
        walk(readerOf(box));
        box->close();
    });
    window_->findChild<QAction*>(QStringLiteral("mnuInstructions"))->trigger();
    QCOMPARE(focused, QStringList{QStringLiteral("QPushButton 'OK'")});
}

QTEST_MAIN(tst_accessible_objects)
#include "tst_accessible_objects.moc"
