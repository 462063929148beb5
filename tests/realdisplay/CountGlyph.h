#pragma once

#include <QList>
#include <QString>

class QImage;
class QRect;

// One character of the marble counter's greyed text, as a shot shows it.
// The text lands at other fractions of a pixel as its place and length
// change, and its antialiasing changes with it; what stays is how much ink
// each row of pixels holds and where across the character it lies, and
// that tells the digits apart.
class CountGlyph {
public:
    // The characters in the counter's place, left to right.
    static QList<CountGlyph> read(const QImage& shot, const QRect& counter);

    bool sameCharacter(const CountGlyph& other) const;
    // The strokes as "#" on ".", a line per row, for a failing check to show.
    QString drawing() const;

private:
    struct Row {
        double ink;
        // Where the row's ink lies across, from the character's own middle.
        double centre;
    };
    QList<Row> rows() const;

    // The darkness of each pixel, row by row, across the character and a
    // pixel of its antialiasing either side.
    QList<QList<int>> ink_;
};
