#pragma once

#include <QString>

namespace platform {

// The folder of the program's executable, links resolved, whatever its name
// holds: the drop cue and the sound player lie there. On Linux the name is
// read as fileNameFromBytes() reads it, and fileNameBytes() of a path formed
// from it finds the file.
QString programFolder();

}
