#include "board/frmVelmora.h"
#include "platform/DialogFont.h"
#include "platform/EarlyFontSetup.h"
#include "platform/FatalErrorExit.h"
#include "platform/WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::WindowSystemChoice windowSystem;
    platform::EarlyFontSetup fontSetup;
    platform::exitPlainlyOnFatalError();
    QApplication app(argc, argv);
    windowSystem.applicationCreated();
    fontSetup.applicationCreated();
    platform::useDialogFontAsDefault();

    frmVelmora window;
    QObject::connect(&window, &frmVelmora::unloaded, &app, &QCoreApplication::quit);
    fontSetup.wait();
    window.show();
    // Kept out of the taskbar, the window is not focused by every window
    // manager by itself; the player expects to use the menu's keys at once.
    window.activateWindow();
    return QApplication::exec();
}
