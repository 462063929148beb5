#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>

// The disc as a shot of the main window shows it, on any display server, in
// window coordinates: the window's shape is the ellipse in the box
// (20, 19)-(467, 467), and the border circle lies in the box (21, 19)-(466, 464).
// Each check is a Qt Test check of its own, to be called from a test function.
// On a denser screen, or with Qt's own scale factor, the window and all in it
// are that much larger: scale is the factor from a pixel of the program to a
// pixel of the screen.
namespace discshape {

inline constexpr QRectF kEllipse(20, 19, 447, 448);
inline constexpr QRectF kRimCircle(21, 19, 445, 445);
inline constexpr double kRimWidth = 3.0;
inline constexpr int kMenuBarBottom = 37;

// The point at that angle (counter-clockwise from the right) beyond the
// ellipse's edge, or within it for a negative distance.
QPoint onEllipse(double degrees, double beyond);
bool insideEllipse(QPoint pixel, double margin, double scale = 1.0);
QRectF scaled(const QRectF& rect, double scale);

// Rows of a column "point": the window's corners and points just outside the
// ellipse, where the screen behind the window shows.
void addPointsOutsideTheEllipse();
// Rows of the columns "degrees" and "leastBluePixels": rays across the rim.
void addRaysAcrossTheRim();
// On that ray the 3-pixel blue line runs just inside the edge, with the
// ground inside it.
void verifyRimOnRay(const QImage& shot, double degrees, int leastBluePixels, double scale = 1.0);
// The Game menu's title shows in the part of the menu bar that the disc
// leaves visible.
void verifyGameTitleInsideTheDisc(const QImage& shot, double scale = 1.0);

}
