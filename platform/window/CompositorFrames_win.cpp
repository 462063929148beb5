/*
 * The answer is constant on Windows, with no connection or query needed.
 */
#include "platform/window/CompositorFrames.h"

namespace platform {

bool windowSystemFramesWindows()
{
    return true;
}

}
