/*
 * Reads the board out of a window shot by testing pixels at fixed places. Rectangles are computed
 * from row and column, colour tests judge single pixels, and the marble and hole tests combine the
 * two; the board text and the search for the counter then walk the 7 by 7 grid with them. No state
 * is kept, and positions are pixels of the shot itself, with no scaling.
 */
#include "BoardPixels.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace boardpixels {

namespace {

constexpr int kImageSize = 32;
// A full ring inscribed in 31 x 31 pixels has about 85 of them.
constexpr int kMostOfARing = 60;

// Points inside a hole's ring that the counter never covers.
constexpr std::array kInsideRing{QPoint(15, 4), QPoint(4, 15), QPoint(26, 15), QPoint(15, 26)};
constexpr QPoint kImageCentre{16, 16};
// Fewer greyed pixels than a digit has are antialiasing, not text.
constexpr int kLeastTextPixels = 8;
constexpr int kGridSize = 7;

bool allMatch(const QImage& shot, QPoint topLeft, const std::function<bool(QColor)>& matches)
{
    return std::all_of(kInsideRing.begin(), kInsideRing.end(),
                       [&](QPoint point) { return matches(shot.pixelColor(topLeft + point)); });
}

}

// The board is a cross: a point is off it only when row and column both lie in the outer two, so
// (1, 3) is on it and (1, 5) is not. The range is not checked, so callers keep both within 0 to 6.
bool isBoardPoint(int row, int column)
{
    const bool cornerRow = row < 2 || row > 4;
    const bool cornerColumn = column < 2 || column > 4;
    return !(cornerRow && cornerColumn);
}

QRect imageRect(int row, int column)
{
    // Point (3, 3) gives 224 + 4 across and 194 + 38 down, so its image begins at (228, 232).
    return {kClientOrigin + QPoint(column * 50 + 74, row * 50 + 44), QSize(kImageSize, kImageSize)};
}

QRect counterRect(int row, int column)
{
    return {imageRect(row, column).topLeft() + QPoint(7, 9), QSize(17, 17)};
}

QRect counterRect(int point)
{
    return counterRect(point / kGridSize, point % kGridSize);
}

QPoint pointCentre(int point)
{
    // Point 24 is row 3, column 3; its image spans 228 to 259 and 232 to 263, and the integer
    // centre is (243, 247).
    return imageRect(point / kGridSize, point % kGridSize).center();
}

bool isBackground(QColor colour)
{
    return colour == QColor(255, 255, 192);
}

bool isRingBlue(QColor colour)
{
    return colour.blue() >= 200 && colour.red() <= 60 && colour.green() <= 60;
}

bool isMarbleColour(QColor colour)
{
    // Ring blue has to be excluded by name, as pure blue passes both comparisons. The background
    // fails them, having less blue than red.
    return colour.blue() >= colour.red() && colour.green() >= colour.red() && !isRingBlue(colour);
}

bool isGreyedText(QColor colour)
{
    const bool grey = std::abs(colour.red() - colour.green()) <= 8 && colour.blue() <= colour.red() + 8;
    const bool light = std::min({colour.red(), colour.green(), colour.blue()}) >= 120;
    // The background itself passes as grey and light, so without the last test every plain pixel
    // would count as text.
    return grey && light && !isBackground(colour);
}

int countPixels(const QImage& shot, const QRect& area, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    // bottom() and right() of a QRect are the last pixels inside it, hence the inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(shot.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool showsMarble(const QImage& shot, int row, int column)
{
    // The centre and the four points inside the ring must all have marble colours, and a single
    // ring-blue pixel anywhere in the image rules the marble out.
    const QRect image = imageRect(row, column);
    return isMarbleColour(shot.pixelColor(image.topLeft() + kImageCentre))
        && allMatch(shot, image.topLeft(), isMarbleColour) && countPixels(shot, image, isRingBlue) == 0;
}

bool showsEmptyHole(const QImage& shot, int row, int column)
{
    // The centre is not sampled, because the counter may stand there: its rectangle covers columns
    // 7 to 23 and rows 9 to 25 of the image, and the four points lie outside that.
    const QRect image = imageRect(row, column);
    return allMatch(shot, image.topLeft(), isBackground) && countPixels(shot, image, isRingBlue) >= kMostOfARing;
}

QString boardText(const QImage& shot)
{
    QString text;
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            if (!isBoardPoint(row, column))
                text += QLatin1Char(' ');
            else if (showsMarble(shot, row, column))
                text += QLatin1Char('o');
            else if (showsEmptyHole(shot, row, column))
                text += QLatin1Char('.');
            else
                text += QLatin1Char('?');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Gives the same layout as the text from a shot, so the two can be compared directly. Bits of
// corner points are not looked at, so a marble set there does not show.
QString boardText(const std::bitset<49>& marbles)
{
    QString text;
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            if (!isBoardPoint(row, column))
                text += QLatin1Char(' ');
            else
                text += QLatin1Char(marbles.test(static_cast<std::size_t>(row * kGridSize + column)) ? 'o' : '.');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QList<int> countPoints(const QImage& shot)
{
    QList<int> points;
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            // A marble's light greys would pass for greyed text.
            if (!isBoardPoint(row, column) || !showsEmptyHole(shot, row, column))
                continue;
            // A few stray grey pixels are not enough: 7 leave the point out, 8 take it in.
            if (countPixels(shot, counterRect(row, column), isGreyedText) >= kLeastTextPixels)
                points << row * kGridSize + column;
        }
    }
    return points;
}

}
