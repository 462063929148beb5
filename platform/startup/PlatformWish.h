#pragma once

// The platform plugin, with its options, that the program asks Qt for on the
// desktop it starts on, or null where Qt's own choice is right. A player's
// own choice (QT_QPA_PLATFORM) always stands: then this is null.
namespace platform {

const char* platformWish();

}
