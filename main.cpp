#include "board/accessible/AccessibleFactory.h"
#include "board/frmVelmora.h"
#include "platform/startup/FatalErrorExit.h"
#include "platform/startup/StubCallWarnings.h"
#include "platform/startup/WindowSystem.h"
#include "platform/text/DialogFont.h"
#include "platform/text/EarlyFontSetup.h"
#include "translations/PlayerLanguage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    translations::PlayerLanguage language;
    platform::FatalErrorExit fatalErrorExit(language.programTexts());
    platform::muteStubCallWarnings();
    platform::WindowSystemChoice windowSystem(argc, argv);
    platform::EarlyFontSetup fontSetup(translations::playerLanguage());
    QApplication app(windowSystem.argc(), windowSystem.argv());
    fatalErrorExit.applicationCreated();
    language.install();
    fontSetup.wait();
    platform::useDialogFontAsDefault();
    board::accessible::installAccessibleFactory();

    frmVelmora window;
    QObject::connect(&window, &frmVelmora::unloaded, &app, &QCoreApplication::quit);
    window.show();
    // Kept out of the taskbar, the window is not focused by every window
    // manager by itself; the player expects to use the menu's keys at once.
    window.activateWindow();
    return QApplication::exec();
}
