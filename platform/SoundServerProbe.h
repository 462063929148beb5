#pragma once

namespace platform {

// Whether a PulseAudio server takes a connection now. Qt 6.4 connects to the
// server once for the whole process and gives up for good when that fails,
// so Qt's sound must not be touched before a server is there.
bool soundServerAnswers();

}
