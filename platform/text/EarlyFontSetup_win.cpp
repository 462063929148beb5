#include "platform/text/EarlyFontSetup.h"

namespace platform {

void EarlyFontSetup::readFontConfiguration(const QString&)
{
    // Windows keeps its fonts registered with the system: there is no
    // configuration to read.
}

}
