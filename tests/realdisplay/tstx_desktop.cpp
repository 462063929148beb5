// What every desktop must give the program, whichever window manager the
// session runs (VELMORA_TEST_DESKTOP): the window floats at its own size with
// no frame of the manager's, its boxes open centred over it, and once a box
// closes the keyboard is the game's again, also with another program's window
// on the screen.
#include "GameMenu.h"
#include "ToolRun.h"
#include "X11Harness.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;
using gamemenu::Item;

Q_DECLARE_METATYPE(gamemenu::Item)

namespace {

// Often enough that a window manager that sometimes gives the keyboard
// elsewhere is caught at it.
constexpr int kBoxesOpened = 10;
// The middles of two windows, frames included, apart by no more than the
// rounding of odd sizes and frames.
constexpr int kCentredWithin = 2;

// The name a global menu bar (KDE's, Unity's) takes on the session bus, where
// Qt looks for one to hand a window's menu bar to.
const QString kGlobalMenuRegistrar = QStringLiteral("com.canonical.AppMenu.Registrar");

QString offBy(QPoint offset)
{
    return QStringLiteral("%1,%2 off").arg(offset.x()).arg(offset.y());
}

bool isWithin(QPoint offset, int pixels)
{
    return std::abs(offset.x()) <= pixels && std::abs(offset.y()) <= pixels;
}

}

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void windowFloatsCentredAtItsOwnSize();
    void boxIsCentredAndGivesTheKeyboardBack_data();
    void boxIsCentredAndGivesTheKeyboardBack();
    void gameMenuStaysInTheWindowBesideAGlobalMenu();

private:
    QProcess otherProgram_;
    std::unique_ptr<X11Harness> x11_;
};

void DesktopTest::initTestCase()
{
    // Another program's window, there before the game starts, in the corner
    // where a window manager that does not tile puts it.
    otherProgram_.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("another program")});
    QVERIFY(otherProgram_.waitForStarted());
    QProcess search;
    // xmessage does not give its process id to its window; its class names it.
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--classname"), QStringLiteral("xmessage")});
    QVERIFY(search.waitForFinished(20000) && search.exitCode() == 0);
}

void DesktopTest::init()
{
    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
}

void DesktopTest::cleanup()
{
    x11_.reset();
}

void DesktopTest::cleanupTestCase()
{
    otherProgram_.kill();
    otherProgram_.waitForFinished();
}

// A tiling window manager floats it rather than tiling it.
void DesktopTest::windowFloatsCentredAtItsOwnSize()
{
    const QRect screen(QPoint(0, 0), X11Harness::screenSize());
    const QRect frame = X11Harness::waitForFrameCentredOn(x11_->windowId(), screen, kCentredWithin);
    const QRect window = x11_->windowGeometry();
    QCOMPARE(window.size(), QSize(470, 470));
    QCOMPARE(frame, window);
    const QPoint offCentre = window.center() - screen.center();
    QVERIFY2(isWithin(offCentre, kCentredWithin), qPrintable(offBy(offCentre)));
}

void DesktopTest::boxIsCentredAndGivesTheKeyboardBack_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("About, closed with Esc") << Item::About << QStringLiteral("Velmora") << QStringLiteral("Escape");
    QTest::newRow("Instructions, closed with Enter")
        << Item::Instructions << QStringLiteral("Velmora playing instructions") << QStringLiteral("Return");
    QTest::newRow("About, closed with Alt+F4") << Item::About << QStringLiteral("Velmora") << QStringLiteral("alt+F4");
    QTest::newRow("Instructions, closed with Alt+F4")
        << Item::Instructions << QStringLiteral("Velmora playing instructions") << QStringLiteral("alt+F4");
}

void DesktopTest::boxIsCentredAndGivesTheKeyboardBack()
{
    QFETCH(Item, item);
    QFETCH(QString, title);
    QFETCH(QString, closeKey);
    // The game has the keyboard from its start and keeps it; every box is
    // opened with the keys alone, so each time they must reach the game.
    QVERIFY(X11Harness::waitForFocus(x11_->windowId()));
    for (int opened = 1; opened <= kBoxesOpened; ++opened) {
        QVERIFY2(gamemenu::typeKeys(*x11_, item), qPrintable(QStringLiteral("box %1").arg(opened)));
        const QString box = x11_->waitForWindow(title);
        QVERIFY(!box.isEmpty());
        QVERIFY(!X11Harness::steadyWindowShot(box).isNull());
        const QRect windowFrame = X11Harness::frameGeometry(x11_->windowId());
        const QRect boxFrame = X11Harness::waitForFrameCentredOn(box, windowFrame, kCentredWithin);
        const QPoint offCentre = boxFrame.center() - windowFrame.center();
        QVERIFY2(isWithin(offCentre, kCentredWithin),
                 qPrintable(offBy(offCentre)
                            + QStringLiteral(": the box at %1, the window at %2")
                                  .arg(harness::rectText(boxFrame), harness::rectText(windowFrame))));
        QVERIFY(X11Harness::waitForFocus(box));
        QVERIFY(X11Harness::pressKeys(closeKey));
        QVERIFY(x11_->waitUntilClosed(box));
        QVERIFY2(X11Harness::waitForFocus(x11_->windowId()), qPrintable(QStringLiteral("box %1").arg(opened)));
    }
    // And the last box's keys too: Alt+F4 ends the game.
    QVERIFY(X11Harness::pressKeys(QStringLiteral("alt+F4")));
    QVERIFY(x11_->waitForExit(20s));
    QCOMPARE(x11_->process().exitCode(), 0);
}

void DesktopTest::gameMenuStaysInTheWindowBesideAGlobalMenu()
{
    // The game that init() started came before the global menu.
    x11_.reset();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.registerService(kGlobalMenuRegistrar), qPrintable(bus.lastError().message()));
    const auto withdraw = qScopeGuard([&] { bus.unregisterService(kGlobalMenuRegistrar); });
    QVERIFY(bus.interface()->isServiceRegistered(kGlobalMenuRegistrar));

    x11_ = std::make_unique<X11Harness>();
    QVERIFY(x11_->start());
    const QString menu = gamemenu::openByMouse(*x11_);
    QVERIFY2(!menu.isEmpty(), "no menu opened under the Game title in the window");
    QVERIFY(X11Harness::pressKeys(QStringLiteral("Escape")));
    QVERIFY(x11_->waitUntilClosed(menu));
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "tstx_desktop.moc"
