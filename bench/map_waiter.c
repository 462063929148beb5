/* Starts a program and reports how long it takes to map its first top-level
 * window, and how long its first frame then takes to draw. Meant for an X
 * server without a window manager, where top-level windows are the root's
 * own children and their maps reach the root's SubstructureNotify listeners
 * directly.
 *
 * Usage: map_waiter PROGRAM [ARGS...]
 * Prints "PID MILLISECONDS CPU_MILLISECONDS FIRST_MS LAST_MS DAMAGED"
 * once the window is mapped and has drawn: the wall time from exec to the
 * map, the processor time that all the program's threads, ended ones
 * included, had used by then (which a busy machine disturbs far less), the
 * times from the map to the first and to the last drawing on the window
 * (XDamage's rectangles, the last one followed by a quiet spell), and the
 * area those rectangles added up to, in windows. Then it waits for the
 * program and exits with its status, so that the caller can watch the
 * program through /proc and stop it with a signal. */

#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "drawing_wait.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxWindows = 256, kTimeoutMs = 20000, kPollSliceMs = 100 };
/* A frame is over once the window has not been drawn on for this long; a
 * window that draws nothing this long after its map has drawn nothing. */
enum { kQuietAfterFrameMs = 300 };

/* A window that is gone by the time it is looked at (Wine maps and
 * destroys windows of its own at once) raises an X error; Xlib's default
 * handler would end the waiter for it. */
static int windowGone = 0;

static int noteError(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    windowGone = 1;
    return 0;
}

/* A window without _NET_WM_PID is taken as the program's: nothing else
 * runs on the benchmark's display. One already gone is not the program's
 * window. */
static int belongsTo(Display* display, Window window, pid_t pid)
{
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    int ours = 1;
    windowGone = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data != NULL) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            ours = (pid_t) * (unsigned long*)data == pid;
        XFree(data);
    }
    return ours && !windowGone;
}

/* The processor time of all the program's threads, those that have ended
 * included, from the process's own CPU-time clock in nanoseconds. */
static double cpuMilliseconds(pid_t pid)
{
    clockid_t clock;
    struct timespec used;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return (double)used.tv_sec * 1e3 + (double)used.tv_nsec / 1e6;
}

int main(int argc, char* argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(noteError);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "map_waiter: cannot open display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    /* Listening before the program exists, so no map can slip past. */
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    /* The child sends the moment just before exec through a pipe that the
     * exec closes. */
    int startPipe[2];
    if (pipe2(startPipe, O_CLOEXEC) != 0) {
        perror("map_waiter: pipe");
        return 2;
    }
    pid_t pid = fork();
    if (pid < 0) {
        perror("map_waiter: fork");
        return 2;
    }
    if (pid == 0) {
        const double start = monotonicMs();
        if (write(startPipe[1], &start, sizeof start) != (ssize_t)sizeof start)
            _exit(127);
        execvp(argv[1], argv + 1);
        fprintf(stderr, "map_waiter: cannot run %s: %s\n", argv[1], strerror(errno));
        _exit(127);
    }
    close(startPipe[1]);
    double start;
    if (read(startPipe[0], &start, sizeof start) != (ssize_t)sizeof start) {
        fprintf(stderr, "map_waiter: %s did not start\n", argv[1]);
        return 2;
    }
    close(startPipe[0]);

    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "map_waiter: the X server has no DAMAGE extension\n");
        return 2;
    }
    Window created[kMaxWindows];
    int createdCount = 0;
    int mapped = 0;
    double mapMs = 0;
    Window mappedWindow = None;
    while (!mapped) {
        if (XPending(display) == 0) {
            const int timedOut = monotonicMs() - start > kTimeoutMs;
            if (timedOut)
                kill(pid, SIGKILL);
            if (waitpid(pid, NULL, timedOut ? 0 : WNOHANG) == pid) {
                fprintf(stderr, "map_waiter: %s mapped no window\n", argv[1]);
                return 1;
            }
            struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, kPollSliceMs);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root && createdCount < kMaxWindows) {
            /* Watched from its creation, so that no drawing after the map
             * can come before the watch. */
            created[createdCount++] = event.xcreatewindow.window;
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            mapMs = monotonicMs();
            for (int i = 0; i < createdCount && !mapped; ++i)
                mapped = created[i] == event.xmap.window && belongsTo(display, event.xmap.window, pid);
            if (mapped)
                mappedWindow = event.xmap.window;
        }
    }
    const double cpuAtMap = cpuMilliseconds(pid);
    /* MAP_WAITER_TRACE=1 lists the frame's rectangles on stderr. */
    const int trace = getenv("MAP_WAITER_TRACE") != NULL;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, mappedWindow, &attributes);
    const double windowArea = (double)attributes.width * attributes.height;

    /* The first frame: every rectangle drawn on the window from its map
     * until it has been quiet a while. */
    double firstMs = -1, lastMs = -1, damagedArea = 0;
    XDamageNotifyEvent drawn;
    while (nextDrawing(display, damageEvent, mappedWindow, mapMs + (lastMs < 0 ? 0 : lastMs) + kQuietAfterFrameMs,
                       &drawn)) {
        lastMs = monotonicMs() - mapMs;
        if (firstMs < 0)
            firstMs = lastMs;
        damagedArea += (double)drawn.area.width * drawn.area.height;
        if (trace)
            fprintf(stderr, "map_waiter: %.3f ms drawn %dx%d+%d+%d\n", lastMs, drawn.area.width, drawn.area.height,
                    drawn.area.x, drawn.area.y);
    }
    printf("%d %.3f %.3f %.3f %.3f %.2f\n", (int)pid, mapMs - start, cpuAtMap, firstMs, lastMs,
           windowArea > 0 ? damagedArea / windowArea : 0);
    fflush(stdout);
    XCloseDisplay(display);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
