#include "board/accessible/AccessibleFactory.h"
#include "board/frmVelmora.h"
#include "platform/text/DialogFont.h"
#include "platform/text/EarlyFontSetup.h"
#include "platform/startup/FatalErrorExit.h"
#include "platform/startup/WindowSystem.h"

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
    board::accessible::installAccessibleFactory();

    frmVelmora window;
    QObject::connect(&window, &frmVelmora::unloaded, &app, &QCoreApplication::quit);
    fontSetup.wait();
    window.show();
    // Kept out of the taskbar, the window is not focused by every window
    // manager by itself; the player expects to use the menu's keys at once.
    window.activateWindow();
    return QApplication::exec();
}
