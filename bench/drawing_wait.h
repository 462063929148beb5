/* Waiting for what a window draws, for the benchmark's programs: XDamage's
 * rectangles, timed on the monotonic clock. */
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

/* The monotonic clock, in milliseconds. */
double monotonicMs(void);

/* Waits for the next rectangle drawn on window until the monotonic clock
 * reads untilMs, passing over every other event. Returns 1 with the
 * rectangle's event in *drawn, or 0 once the time is up. damageEvent is
 * the DAMAGE extension's first event. */
int nextDrawing(Display* display, int damageEvent, Window window, double untilMs, XDamageNotifyEvent* drawn);
