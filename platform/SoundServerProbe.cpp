/*
 * Makes a short-lived connection to the default PulseAudio server on a main loop of its own,
 * blocking until it is ready or has failed.
 */
#include "platform/SoundServerProbe.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace platform {

bool soundServerAnswers()
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Velmora");
    bool ready = false;
    // The same server lookup and autospawn rules as Qt's connection.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        pa_context_state_t state = pa_context_get_state(context);
        // Each pass sleeps until something happens; a failed or terminated context ends the wait
        // too, leaving ready false.
        while (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && pa_mainloop_iterate(loop, 1, nullptr) >= 0)
            state = pa_context_get_state(context);
        ready = state == PA_CONTEXT_READY;
        pa_context_disconnect(context);
    }
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}

}
