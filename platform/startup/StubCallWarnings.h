#pragma once

namespace platform {

// Qt warns on the standard error when a system call it makes fails. Where the
// system has a call only as a stub that always fails (Wine's
// EnableNonClientDpiScaling, which Qt calls for every window it makes), the
// warning tells the player nothing about the game and is left out; every
// other message goes on to the handler installed before.
void muteStubCallWarnings();

}
