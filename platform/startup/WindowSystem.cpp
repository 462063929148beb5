#include "platform/startup/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

namespace {
constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
}

WindowSystemChoice::WindowSystemChoice()
{
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable) || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries the plugins in turn: Wayland when the X server does not answer.
    qputenv(kPlatformVariable, "xcb;wayland");
    chosen_ = true;
}

void WindowSystemChoice::applicationCreated()
{
    if (chosen_)
        qunsetenv(kPlatformVariable);
    chosen_ = false;
}

}
