#include "platform/startup/UnreachableDisplay.h"

namespace platform {

QString unreachableDisplay(const std::string&, const QTranslator*)
{
    // A Windows program always has its desktop.
    return {};
}

}
