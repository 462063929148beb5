#include "platform/text/EarlyFontSetup.h"

#include <fontconfig/fontconfig.h>

namespace platform {

void EarlyFontSetup::readFontConfiguration()
{
    FcInit();
}

}
