#include "platform/startup/StartupNotification.h"

namespace platform {

// Windows launchers give a program no startup id.
StartupNotification::StartupNotification() = default;

void StartupNotification::completeWhenShown(QWidget*)
{
}

}
