#pragma once

// Makes the main window, its board and its menu, and the About box's links,
// known to screen readers.
namespace board::accessible {

void installAccessibleFactory();

}
