// Whether the compositor frames the program's windows, as the game reads it
// from the compositor itself: sway offers to, so the boxes keep its frame and
// draw no bar of their own; weston and Mutter leave the frame to the
// program. CTest tells the test which answer its compositor must give.
#include "platform/window/CompositorFrames.h"

#include <QApplication>
#include <QTest>

class CompositorFramesTest : public QObject {
    Q_OBJECT
private slots:
    void answerComesFromTheCompositor();
};

void CompositorFramesTest::answerComesFromTheCompositor()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const bool framed = qEnvironmentVariable("VELMORA_COMPOSITOR_FRAMES") == QLatin1String("yes");
    QCOMPARE(platform::windowSystemFramesWindows(), framed);
}

QTEST_MAIN(CompositorFramesTest)
#include "tstwl_frames.moc"
