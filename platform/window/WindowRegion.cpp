/*
 * Builds an elliptic region, turning the box's edges into the origin and size QRegion takes: edges
 * 10 and 110 give 100.
 */
#include "platform/window/WindowRegion.h"

namespace platform {

QRegion createEllipticRegion(int left, int top, int right, int bottom)
{
    return QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
}

}
