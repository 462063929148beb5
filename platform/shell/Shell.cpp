/*
 * Sends each request to the function a test installed, or to the system's shell while that
 * function is empty.
 */
#include "platform/shell/Shell.h"

#include "platform/shell/SystemShell.h"

#include <utility>

namespace platform {

namespace {
std::function<void(const QString& operation, const QString& file)>& testShell()
{
    // Constructed at the first call, so it is ready even for callers in static initialisers.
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
    systemShellExecute(operation, file);
}

void replaceShellForTesting(std::function<void(const QString& operation, const QString& file)> shell)
{
    testShell() = std::move(shell);
}

}
