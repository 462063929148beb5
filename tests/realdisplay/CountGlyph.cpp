#include "CountGlyph.h"

#include "BoardPixels.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace {

// The faintest antialiasing joins neighbouring digits; their strokes are
// well darker than the background.
constexpr int kStrokeInk = 30;
// Measured on the session's screen: one digit drawn at different fractions
// of a pixel differs by at most 6 % of a row's ink and half a pixel across;
// two digits differ by at least 27 % in some row.
constexpr double kSameInk = 0.15;
constexpr double kSameCentre = 0.8;
// Rows with less ink than this share of the fullest row have no reliable
// middle.
constexpr double kRowWithAMiddle = 0.2;

int inkAt(const QImage& shot, int x, int y)
{
    const QColor colour = shot.pixelColor(x, y);
    return boardpixels::isGreyedText(colour) ? 255 - colour.red() : 0;
}

}

QList<CountGlyph> CountGlyph::read(const QImage& shot, const QRect& counter)
{
    const auto strokeIn = [&](int x) {
        for (int y = counter.top(); y <= counter.bottom(); ++y)
            if (inkAt(shot, x, y) >= kStrokeInk)
                return true;
        return false;
    };
    QList<CountGlyph> glyphs;
    int x = counter.left();
    while (x <= counter.right()) {
        if (!strokeIn(x)) {
            ++x;
            continue;
        }
        const int first = x;
        while (x <= counter.right() && strokeIn(x))
            ++x;
        CountGlyph glyph;
        for (int y = counter.top(); y <= counter.bottom(); ++y) {
            QList<int> row;
            for (int column = std::max(first - 1, counter.left()); column <= std::min(x, counter.right()); ++column)
                row << inkAt(shot, column, y);
            glyph.ink_ << row;
        }
        glyphs << glyph;
    }
    return glyphs;
}

QList<CountGlyph::Row> CountGlyph::rows() const
{
    double total = 0.0;
    double moment = 0.0;
    for (const QList<int>& row : ink_) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            total += row[column];
            moment += double(column) * row[column];
        }
    }
    const double middle = total > 0.0 ? moment / total : 0.0;
    QList<Row> result;
    for (const QList<int>& row : ink_) {
        double ink = 0.0;
        double rowMoment = 0.0;
        for (qsizetype column = 0; column < row.size(); ++column) {
            ink += row[column];
            rowMoment += double(column) * row[column];
        }
        result << Row{ink, ink > 0.0 ? rowMoment / ink - middle : 0.0};
    }
    return result;
}

bool CountGlyph::sameCharacter(const CountGlyph& other) const
{
    const QList<Row> mine = rows();
    const QList<Row> theirs = other.rows();
    if (mine.size() != theirs.size())
        return false;
    const auto fullest = [](const QList<Row>& rows) {
        return std::max_element(rows.begin(), rows.end(), [](Row a, Row b) { return a.ink < b.ink; })->ink;
    };
    const double scale = std::max(fullest(mine), fullest(theirs));
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (std::abs(mine[i].ink - theirs[i].ink) > kSameInk * scale)
            return false;
        const bool bothHaveAMiddle = std::min(mine[i].ink, theirs[i].ink) > kRowWithAMiddle * scale;
        if (bothHaveAMiddle && std::abs(mine[i].centre - theirs[i].centre) > kSameCentre)
            return false;
    }
    return true;
}

QString CountGlyph::drawing() const
{
    QString text;
    for (const QList<int>& row : ink_) {
        for (const int ink : row)
            text += QLatin1Char(ink >= kStrokeInk ? '#' : '.');
        text += QLatin1Char('\n');
    }
    return text;
}
