#pragma once

class QMenuBar;

namespace platform {

// Has the menu bar draw its titles with their letters as evenly set as the
// system's own menus, at every display scale, in the places its dialog font
// gives them.
void setTitlesEvenly(QMenuBar* menuBar);

}
