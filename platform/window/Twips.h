#pragma once

class QWidget;

// Window sizes are kept in twips (1/1440 inch), positions on the board in
// pixels; these convert between the two at the screen's own factor.
namespace platform {

inline constexpr int kTwipsPerInch = 1440;

// 1440 divided by the screen's logical dots per inch: 15 at 96 dpi.
int twipsPerPixelX();
int twipsPerPixelY();

// Rounds to the nearest whole pixel, ties to the even one.
constexpr int twipsToPixels(int twips, int twipsPerPixel)
{
    const int whole = twips / twipsPerPixel;
    const int twiceRemainder = 2 * (twips % twipsPerPixel);
    if (twiceRemainder > twipsPerPixel || (twiceRemainder == twipsPerPixel && whole % 2 != 0))
        return whole + 1;
    return whole;
}

// Across and down at the screen's own factors.
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);

void setOuterWidthTwips(QWidget* window, int twips);
void setOuterHeightTwips(QWidget* window, int twips);
int outerWidthTwips(const QWidget* window);
int outerHeightTwips(const QWidget* window);

}
