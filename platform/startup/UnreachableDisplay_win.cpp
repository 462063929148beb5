#include "platform/startup/UnreachableDisplay.h"

namespace platform {

std::string unreachableDisplay()
{
    // A Windows program always has its desktop.
    return {};
}

}
