#include "platform/startup/UnreachableDisplay.h"

namespace platform {

std::string unreachableDisplay(const std::string&)
{
    // A Windows program always has its desktop.
    return {};
}

}
