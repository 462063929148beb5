#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

// A launcher that starts the game with a startup id (DESKTOP_STARTUP_ID, as
// a desktop entry with StartupNotify=true asks for) shows the game starting
// until its window says it has. Qt's X11 connection would take the id out
// of the environment itself while the application object is made, and so
// while the font thread may read the environment: the id is taken out here
// instead, before any thread starts, and the window tells the launcher
// itself.
class StartupNotification {
public:
    // Takes the id out of the environment, so that neither Qt nor the
    // programs the game starts see it. Made before any thread starts.
    StartupNotification();
    StartupNotification(const StartupNotification&) = delete;
    StartupNotification& operator=(const StartupNotification&) = delete;

    // Gives window the id, for the window manager, as it is first shown, and
    // tells the launcher that the game has started once it is on the
    // screen. Call it before the window is shown.
    void completeWhenShown(QWidget* window);

private:
    QByteArray id_;
};

}
