// On a Wayland desktop that runs Xwayland too, the program shows itself
// through Xwayland, as an X client with its round shape; a
// player's own choice of platform goes first, and without an X server that
// answers the program shows natively. Seen from the X side: weston's
// X window manager draws its own grey frame and white ground behind a shaped
// window, so its screenshots show that, not the program.
#include "DiscShape.h"
#include "WaylandHarness.h"
#include "X11Harness.h"

#include <QTest>

namespace {

QByteArray xwininfo(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), arguments);
    return tool.waitForFinished() ? tool.readAllStandardOutput() : QByteArray();
}

// A number that xwininfo prints as "  name: number".
int field(const QByteArray& report, const char* name)
{
    const QByteArray label = QByteArray("  ") + name + ':';
    const qsizetype at = report.indexOf(label);
    return at < 0 ? -1 : report.mid(at + label.size()).trimmed().split('\n').first().trimmed().toInt();
}

}

class XwaylandTest : public QObject {
    Q_OBJECT
private slots:
    void playersChoiceOfWaylandGoesFirst();
    void withoutAnswerFromXItRunsOnWayland();
    // Last: weston shows an X window whose program was killed for seconds
    // after, and the cases before measure the screen.
    void programIsAnXClientWithItsShape();
};

// Where weston's X window manager puts the window is its own affair: under
// load it at times leaves it at the corner of its frame, whatever the
// program asked for.
void XwaylandTest::programIsAnXClientWithItsShape()
{
    X11Harness x11;
    QVERIFY(x11.start(X11Harness::programPath(), WaylandHarness::playersEnvironment()));
    const QByteArray window = xwininfo({QStringLiteral("-shape"), QStringLiteral("-id"), x11.windowId()});
    QCOMPARE(QSize(field(window, "Width"), field(window, "Height")), QSize(470, 470));
    QVERIFY2(window.contains("Window shape extents:  447x448+20+19"), window.constData());
}

void XwaylandTest::playersChoiceOfWaylandGoesFirst()
{
    QProcessEnvironment environment = WaylandHarness::playersEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    WaylandHarness wayland;
    QVERIFY(wayland.start(environment));
    // A native window, painted to the disc's box; under weston's X window
    // manager the window would show framed, larger than its own 470 pixels.
    QCOMPARE(wayland.paintedArea().size(), discshape::kEllipse.size().toSize());
}

// DISPLAY names an X server that is not there (it was stopped, or never
// started): the program does not fail, it shows natively.
void XwaylandTest::withoutAnswerFromXItRunsOnWayland()
{
    QProcessEnvironment environment = WaylandHarness::playersEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
    WaylandHarness wayland;
    QVERIFY(wayland.start(environment));
    QCOMPARE(wayland.paintedArea().size(), discshape::kEllipse.size().toSize());
}

QTEST_GUILESS_MAIN(XwaylandTest)
#include "tstwl_xwayland.moc"
