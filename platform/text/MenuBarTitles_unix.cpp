#include "platform/text/MenuBarTitles.h"

namespace platform {

void setTitlesEvenly(QMenuBar*)
{
    // The titles are laid out and drawn in one font engine, at the size
    // they are shown: their letters are set as the font sets them.
}

}
