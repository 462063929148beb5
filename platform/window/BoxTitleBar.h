#pragma once

class QWidget;

// A box's title bar. Window systems that frame their windows themselves
// give a box a title and a close button only, once told (offerOnlyClose). A
// Wayland compositor that leaves the frame to its clients (GNOME's Mutter,
// weston) gets Qt's own frame instead, which offers minimise and maximise on
// every window: there the box goes without it and draws a bar of its own.
namespace platform {

// Gives the box a title bar of its own where the window system would not
// frame it as a box, and elsewhere asks for a frame with a close button
// only. Call it before the box is first shown, once its contents are in
// place.
void frameBoxWhereNeeded(QWidget* box);

// The box's own title bar, whatever the window system: its title, and a
// close button that closes the box as the window system's would. Pressing
// the bar moves the box, the window system's way. The box asks for no frame
// and grows by the bar and a thin border; its contents move down by the bar.
// A box without a layout is taken to be of fixed size, as the program's are.
void drawOwnTitleBar(QWidget* box);

}
