#include "platform/shell/Shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace platform {

namespace {
std::function<void(const QString& operation, const QString& file)>& testShell()
{
    static std::function<void(const QString& operation, const QString& file)> shell;
    return shell;
}
}

void shellExecute(const QString& operation, const QString& file)
{
    if (testShell()) {
        testShell()(operation, file);
        return;
    }
    // The desktop opens a web page with its browser and a mailto: address
    // with its mail program (xdg-open on Linux); it has no other verb.
    if (operation == QLatin1String("Open"))
        QDesktopServices::openUrl(QUrl(file));
}

void replaceShellForTesting(std::function<void(const QString& operation, const QString& file)> shell)
{
    testShell() = std::move(shell);
}

}
