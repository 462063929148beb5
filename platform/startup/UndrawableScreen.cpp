#include "platform/startup/UndrawableScreen.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {

// Qt paints every screen of more colours than 256; on one of 256 or fewer it
// paints only where it has a picture format for the screen's (grey levels,
// on an X server): a window's paint device then has a paint engine. A window
// that is never shown asks it, and paints nothing: where Qt cannot paint,
// beginning to paint says so on the program's output.
bool qtPaintsOn(QScreen* screen)
{
    if (screen->depth() > 8)
        return true;
    QWindow probe(screen);
    probe.resize(1, 1);
    QBackingStore store(&probe);
    store.resize(probe.size());
    const QPaintDevice* device = store.paintDevice();
    return device != nullptr && device->paintEngine() != nullptr;
}

}

QString undrawableScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || qtPaintsOn(screen))
        return {};
    return QCoreApplication::translate("platform::UndrawableScreen",
                                       "Velmora cannot draw on the %1-bit screen of the display \"%2\".")
        .arg(screen->depth())
        .arg(qEnvironmentVariable("DISPLAY"));
}

}
