#include "board/BuiltInIconStyle.h"
#include "board/accessible/AccessibleFactory.h"
#include "board/frmVelmora.h"
#include "platform/startup/CommandLine.h"
#include "platform/startup/FatalErrorExit.h"
#include "platform/startup/StartupNotification.h"
#include "platform/startup/StubCallWarnings.h"
#include "platform/startup/UndrawableScreen.h"
#include "platform/startup/WindowSystem.h"
#include "platform/text/DialogFont.h"
#include "platform/text/EarlyFontSetup.h"
#include "translations/PlayerLanguage.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    translations::PlayerLanguage language;
    if (const std::optional<int> status = platform::answerInformationOption(argc, argv, language.programTexts()))
        return *status;
    platform::FatalErrorExit fatalErrorExit(platform::displayOption(argc, argv), language.programTexts());
    platform::muteStubCallWarnings();
    platform::WindowSystemChoice windowSystem(argc, argv);
    platform::StartupNotification startupNotification;
    platform::EarlyFontSetup fontSetup(language.language());
    // The Game menu belongs to the disc, as on every desktop: where a global
    // menu bar runs (KDE's, Unity's), Qt would move it there and leave the
    // disc's menu strip empty.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(windowSystem.argc(), windowSystem.argv());
    fatalErrorExit.applicationCreated();
    language.install();
    if (const QString undrawable = platform::undrawableScreen(); !undrawable.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(undrawable));
        return EXIT_FAILURE;
    }
    fontSetup.wait();
    // Before the dialog font: a style set reloads the platform's own fonts
    // for each kind of widget (Windows' menu font for the menu bar), which
    // setting the application's font then clears.
    QApplication::setStyle(new BuiltInIconStyle);
    platform::useDialogFontAsDefault();
    board::accessible::installAccessibleFactory();

    frmVelmora window;
    QObject::connect(&window, &frmVelmora::unloaded, &app, &QCoreApplication::quit);
    startupNotification.completeWhenShown(&window);
    window.show();
    // Kept out of the taskbar, the window is not focused by every window
    // manager by itself; the player expects to use the menu's keys at once.
    window.activateWindow();
    return QApplication::exec();
}
