#pragma once

namespace platform {

// Qt ends the program with abort() when it cannot start, for instance when
// no display can be reached. Installed before the application is created,
// this prints Qt's message and ends the program with a failure status
// instead, so that a player sees the reason rather than a crash report.
void exitPlainlyOnFatalError();

}
