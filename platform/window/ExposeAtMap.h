#pragma once

class QWidget;

namespace platform {

// The window is drawn once when it is mapped: the X server's expose of what
// the map showed, sent together with the map's notice, is left out, since
// Qt draws the whole window on the notice already and would only send the
// same pixels again.
void drawOnceAtMap(QWidget* window);

}
