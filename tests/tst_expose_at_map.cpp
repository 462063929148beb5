// Which of the X server's events the game's window leaves out at its map:
// an Expose made with its MapNotify, before the program could draw, which
// Qt's own expose of the whole window at the MapNotify covers; and no
// other. The events are given to the application's native event filters
// as Qt's X11 platform gives them.
#include "platform/window/ExposeAtMap.h"

#include <QAbstractEventDispatcher>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace {

enum class Kind { Map, Expose };
enum class Target { Game, Other };

struct Event {
    Kind kind;
    Target target;
    std::uint32_t sequence;
    // Whether the filters take the event away from Qt.
    bool left_out;
};

using Events = std::vector<Event>;

}

Q_DECLARE_METATYPE(Events)

class ExposeAtMapTest : public QObject {
    Q_OBJECT
private slots:
    void exposeLeftOutAtMap_data();
    void exposeLeftOutAtMap();
};

void ExposeAtMapTest::exposeLeftOutAtMap_data()
{
    QTest::addColumn<Events>("events");
    using enum Kind;
    using enum Target;
    QTest::newRow("the map's own expose") << Events{{Map, Game, 40, false}, {Expose, Game, 40, true}};
    QTest::newRow("an expose after a later request") << Events{{Map, Game, 40, false}, {Expose, Game, 41, false}};
    QTest::newRow("an expose before any map") << Events{{Expose, Game, 40, false}};
    QTest::newRow("another window's expose") << Events{{Map, Game, 40, false}, {Expose, Other, 40, false}};
    QTest::newRow("another window's map") << Events{{Map, Other, 40, false}, {Expose, Game, 40, false}};
    QTest::newRow("mapped again") << Events{{Map, Game, 40, false},   {Expose, Game, 40, true},
                                            {Map, Game, 90, false},   {Expose, Game, 40, false},
                                            {Expose, Game, 90, true}, {Expose, Game, 91, false}};
}

void ExposeAtMapTest::exposeLeftOutAtMap()
{
    QFETCH(Events, events);
    QWidget game;
    QWidget other;
    const auto gameWindow = static_cast<xcb_window_t>(game.winId());
    const auto otherWindow = static_cast<xcb_window_t>(other.winId());
    QVERIFY(gameWindow != otherWindow);
    platform::drawOnceAtMap(&game);
    for (const Event& given : events) {
        const xcb_window_t window = given.target == Target::Game ? gameWindow : otherWindow;
        xcb_generic_event_t event{};
        if (given.kind == Kind::Map) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(&event);
            map->response_type = XCB_MAP_NOTIFY;
            map->event = window;
            map->window = window;
        } else {
            auto* expose = reinterpret_cast<xcb_expose_event_t*>(&event);
            expose->response_type = XCB_EXPOSE;
            expose->window = window;
            expose->width = 447;
            expose->height = 448;
        }
        event.full_sequence = given.sequence;
        qintptr result = 0;
        const bool leftOut = QAbstractEventDispatcher::instance()->filterNativeEvent(
            QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
        QCOMPARE(leftOut, given.left_out);
    }
}

QTEST_MAIN(ExposeAtMapTest)
#include "tst_expose_at_map.moc"
