#pragma once

// Makes the main window, its board and its menu known to screen readers.
namespace board::accessible {

void installAccessibleFactory();

}
