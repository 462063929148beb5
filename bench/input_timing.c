/* Plays a player's input on the X server through XTEST and times what the
 * window under it does, for the benchmark.
 *
 * Usage: input_timing WINDOW circles X Y RADIUS SECONDS
 *          Presses the first button at X,Y (root coordinates), moves the
 *          pointer in circles of RADIUS around it for SECONDS, a motion
 *          every 9 ms, and releases it there. Prints the number of motions.
 *        input_timing WINDOW drop X1 Y1 X2 Y2
 *          Presses at X1,Y1, moves to X2,Y2 in a few steps, then releases.
 *          Prints the milliseconds from the release to the last rectangle
 *          drawn on WINDOW after it.
 *        input_timing WINDOW key KEYSYM
 *          Presses and releases the key; prints the milliseconds from the
 *          press to the last rectangle drawn on WINDOW after it.
 * WINDOW is the top-level window's id. The last rectangle is the one
 * followed by a quiet spell of 200 ms; a window that draws nothing in that
 * spell gets -1. */

#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include "drawing_wait.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kQuietMs = 200, kMotionSpacingUs = 9000, kDropSteps = 8 };

static void pause_us(long microseconds)
{
    struct timespec spell = {microseconds / 1000000, (microseconds % 1000000) * 1000};
    nanosleep(&spell, NULL);
}

static void moveTo(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

/* Drops every drawing reported so far. */
static void forgetDamage(Display* display)
{
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

/* The time of the last rectangle drawn on window after `since`, or -1. */
static double lastDrawnAfter(Display* display, int damageEvent, Window window, double since)
{
    double last = -1;
    XDamageNotifyEvent drawn;
    while (nextDrawing(display, damageEvent, window, (last < 0 ? since : last) + kQuietMs, &drawn))
        last = monotonicMs();
    return last < 0 ? -1 : last - since;
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s WINDOW circles X Y RADIUS SECONDS | drop X1 Y1 X2 Y2 | key KEYSYM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (display == NULL || !XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        fprintf(stderr, "input_timing: no display with DAMAGE and XTEST\n");
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const char* mode = argv[2];

    if (strcmp(mode, "circles") == 0 && argc == 7) {
        const int x = atoi(argv[3]), y = atoi(argv[4]), radius = atoi(argv[5]);
        const double seconds = atof(argv[6]);
        moveTo(display, x, y);
        pause_us(100000);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        const double start = monotonicMs();
        long motions = 0;
        /* One turn a second. */
        for (double elapsed = 0; elapsed < seconds * 1e3; elapsed = monotonicMs() - start) {
            const double angle = 2 * M_PI * elapsed / 1e3;
            moveTo(display, x + (int)lround(radius * (cos(angle) - 1)), y + (int)lround(radius * sin(angle)));
            ++motions;
            pause_us(kMotionSpacingUs);
        }
        moveTo(display, x, y);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        printf("%ld\n", motions);
        return 0;
    }

    XDamageCreate(display, window, XDamageReportRawRectangles);
    if (strcmp(mode, "drop") == 0 && argc == 7) {
        const int x1 = atoi(argv[3]), y1 = atoi(argv[4]), x2 = atoi(argv[5]), y2 = atoi(argv[6]);
        moveTo(display, x1, y1);
        pause_us(50000);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        pause_us(50000);
        for (int step = 1; step <= kDropSteps; ++step) {
            moveTo(display, x1 + (x2 - x1) * step / kDropSteps, y1 + (y2 - y1) * step / kDropSteps);
            pause_us(20000);
        }
        pause_us(150000);
        forgetDamage(display);
        const double released = monotonicMs();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        printf("%.3f\n", lastDrawnAfter(display, damageEvent, window, released));
        return 0;
    }
    if (strcmp(mode, "key") == 0 && argc == 4) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
        if (code == 0) {
            fprintf(stderr, "input_timing: no key %s\n", argv[3]);
            return 2;
        }
        forgetDamage(display);
        const double pressed = monotonicMs();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        printf("%.3f\n", lastDrawnAfter(display, damageEvent, window, pressed));
        return 0;
    }
    fprintf(stderr, "input_timing: unknown mode %s or wrong arguments\n", mode);
    return 2;
}
