#include "platform/startup/PlatformWish.h"

#include <windows.h>

namespace platform {

const char* platformWish()
{
    // Qt asks for per-monitor awareness version 2, and says so on the
    // standard error where the system has no such thing (Wine): there it
    // asks for the version 1 that the manifest already gave the program.
    if (!IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        return "windows:dpiawareness=2";
    return nullptr;
}

}
