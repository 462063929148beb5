#pragma once

// The platform plugin, with its options, that the program asks Qt for on the
// desktop it starts on, or null where Qt's own choice is right. Asked only
// where the player chose no platform of their own.
namespace platform {

const char* platformWish();

}
