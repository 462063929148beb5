/*
 * Discards X events until one reports damage to the wanted window, giving up at a monotonic
 * deadline.
 */
#define _GNU_SOURCE
#include "drawing_wait.h"

#include <poll.h>
#include <time.h>

double monotonicMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

int nextDrawing(Display* display, int damageEvent, Window window, double untilMs, XDamageNotifyEvent* drawn)
{
    for (;;) {
        const double left = untilMs - monotonicMs();
        if (left <= 0)
            return 0;
        /* Events already in Xlib's queue would not wake poll, so the queue is checked first. */
        if (XPending(display) == 0) {
            struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            /* Rounded up: with 0.4 ms left a bare cast gives 0, and the loop would spin. */
            poll(&connection, 1, (int)left + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify && ((XDamageNotifyEvent*)&event)->drawable == window) {
            *drawn = *(XDamageNotifyEvent*)&event;
            return 1;
        }
    }
}
