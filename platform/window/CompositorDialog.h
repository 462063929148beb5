#pragma once

class QWidget;

namespace platform {

// Asks a Wayland compositor to show a box over the window it belongs to, as
// it shows a dialog box of its owner's. Call it before the box is first
// shown. Where there is nothing to ask (X11, Windows), it does nothing.
void askCompositorToCentreOverOwner(QWidget* box);

}
