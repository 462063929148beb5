/*
 * Converts window sizes between twips and Qt's logical pixels, reading the primary screen's dots
 * per inch afresh on each call. The setters round to whole pixels and the getters multiply back,
 * so a size can read back changed: at 15 twips per pixel, 100 twips become 7 pixels, which read as
 * 105.
 */
#include "platform/window/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {
int twipsPerPixel(qreal logicalDotsPerInch)
{
    // The factor is a whole number: 110 dots per inch give 13.09, kept as 13.
    return static_cast<int>(std::lround(kTwipsPerInch / logicalDotsPerInch));
}
}

int twipsPerPixelX()
{
    return twipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

int twipsPerPixelY()
{
    return twipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

int twipsToPixelsX(int twips)
{
    return twipsToPixels(twips, twipsPerPixelX());
}

int twipsToPixelsY(int twips)
{
    return twipsToPixels(twips, twipsPerPixelY());
}

void setOuterWidthTwips(QWidget* window, int twips)
{
    window->resize(twipsToPixelsX(twips), window->height());
}

void setOuterHeightTwips(QWidget* window, int twips)
{
    window->resize(window->width(), twipsToPixelsY(twips));
}

int outerWidthTwips(const QWidget* window)
{
    return window->width() * twipsPerPixelX();
}

int outerHeightTwips(const QWidget* window)
{
    return window->height() * twipsPerPixelY();
}

}
