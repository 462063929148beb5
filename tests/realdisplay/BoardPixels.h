#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <bitset>
#include <functional>

// The board as a shot of the main window shows it, in window coordinates.
// The client area, where the board's own positions are measured, begins at
// kClientOrigin.
namespace boardpixels {

inline constexpr QPoint kClientOrigin{4, 38};

bool isBoardPoint(int row, int column);
// The place of the hole and marble images of point (row, column).
QRect imageRect(int row, int column);
// Where the marble counter stands when it sits in that point's hole; the
// point also as row * 7 + column.
QRect counterRect(int row, int column);
QRect counterRect(int point);
// Where a hand takes and drops the marble of a point, row * 7 + column.
QPoint pointCentre(int point);

// The window's pale yellow.
bool isBackground(QColor colour);
// The pure blue of the rim and of the rings.
bool isRingBlue(QColor colour);
// The marble's blues and bluish whites.
bool isMarbleColour(QColor colour);
// Disabled text, antialiased on the background: light grey, never dark.
bool isGreyedText(QColor colour);

int countPixels(const QImage& shot, const QRect& area, const std::function<bool(QColor)>& matches);

// A marble in the hole: marble colours across it, and its ring covered.
bool showsMarble(const QImage& shot, int row, int column);
// An empty hole: its blue ring with the background inside.
bool showsEmptyHole(const QImage& shot, int row, int column);

// The board as seven lines of seven points, "o" a marble, "." an empty
// hole, " " no board point and "?" anything else, so that two boards
// compare as text and a difference shows where it lies.
QString boardText(const QImage& shot);
QString boardText(const std::bitset<49>& marbles);
// The points, row * 7 + column, of the empty holes with greyed text where
// the counter stands in them.
QList<int> countPoints(const QImage& shot);

}
