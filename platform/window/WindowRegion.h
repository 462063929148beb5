#pragma once

#include <QRegion>

class QWidget;

// The window's visible and clickable shape, in window coordinates measured
// from its outer top-left corner, frame included.
namespace platform {

// The ellipse inscribed in the box; right and bottom lie just outside it.
QRegion createEllipticRegion(int left, int top, int right, int bottom);

// Outside the region the window neither shows anything nor takes input.
void setWindowRegion(QWidget* window, const QRegion& region);

}
