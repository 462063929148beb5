/*
 * Loads fontconfig's default configuration, on the thread that EarlyFontSetup starts.
 */
#include "platform/EarlyFontSetup.h"

#include <fontconfig/fontconfig.h>

namespace platform {

void EarlyFontSetup::readFontConfiguration()
{
    FcInit();
}

}
