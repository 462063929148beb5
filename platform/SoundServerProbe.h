#pragma once

namespace platform {

// Whether a PulseAudio server takes a connection now. Qt's own connection
// is made once per process and never retried after a failure, so it must not
// be tried before a server is there.
bool soundServerAnswers();

}
