#include "platform/window/CompositorDialog.h"

namespace platform {

void askCompositorToCentreOverOwner(QWidget*)
{
    // Windows leaves a box's place to the program, which centres it itself.
}

}
