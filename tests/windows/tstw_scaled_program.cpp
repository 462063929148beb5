// The Windows program under Wine at the display scales a Windows player
// picks most (100 %, 125 % and 150 %, the screen's 96, 120 and 144 dots per
// inch): the window grows with the scale, and the Game title keeps its place
// in the menu bar, relative to the window, its letters evenly set.
#include "GameMenu.h"
#include "WinePrefix.h"
#include "X11Harness.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int kWindowSize = 470;
// The menu bar's rows, in the window's pixels at 100 %.
constexpr int kMenuBarTop = 20;
constexpr int kMenuBarBottom = 37;
// How far the title's middle may lie from its place, in the window's pixels
// at 100 %: font rendering differs by a few pixels from desktop to desktop,
// a title pushed off its place by its spacer menus by tens.
constexpr double kTitlePlaceTolerance = 10;
// How much the gaps between the title's letters may differ, in the screen's
// pixels: rounding may make one gap a pixel wider than another, never more.
constexpr int kLetterGapSpread = 1;

// The Game title's letters in the menu bar of a shot of the window: dark
// grey pixels on the bar, between its first and last light pixel of each
// row, so that nothing beyond the disc counts.
class TitleInk {
public:
    TitleInk(const QImage& shot, double scale)
            : top_(int(kMenuBarTop * scale)), width_(shot.width()),
              ink_(size_t(std::max(0, std::min(int(kMenuBarBottom * scale), shot.height()) - top_)),
                   std::vector<bool>(size_t(shot.width()), false))
    {
        for (size_t row = 0; row < ink_.size(); ++row) {
            const int y = top_ + int(row);
            int firstLight = -1;
            int lastLight = -1;
            for (int x = 0; x < width_; ++x) {
                if (shot.pixelColor(x, y).lightness() > 200) {
                    firstLight = firstLight < 0 ? x : firstLight;
                    lastLight = x;
                }
            }
            for (int x = firstLight + 1; x < lastLight; ++x) {
                const QColor colour = shot.pixelColor(x, y);
                ink_[row][size_t(x)] = colour.lightness() < 128 && colour.hslSaturation() < 64;
            }
        }
    }

    // The first and last column with ink, or -1 for none.
    std::pair<int, int> extent() const
    {
        const std::vector<std::pair<int, int>> runs = inkRuns(0, ink_.size());
        return runs.empty() ? std::pair{-1, -1} : std::pair{runs.front().first, runs.back().second};
    }

    // The gaps, in columns, between the letters: the runs of columns with ink
    // in the letters' rows. "Game" has no descender, so the rows below the
    // first blank one under the letters hold only the underline of its G.
    std::vector<int> letterGaps() const
    {
        size_t firstRow = 0;
        while (firstRow < ink_.size() && !rowHasInk(firstRow))
            ++firstRow;
        size_t endRow = firstRow;
        while (endRow < ink_.size() && rowHasInk(endRow))
            ++endRow;
        const std::vector<std::pair<int, int>> runs = inkRuns(firstRow, endRow);
        std::vector<int> gaps;
        for (size_t i = 1; i < runs.size(); ++i)
            gaps.push_back(runs[i].first - runs[i - 1].second - 1);
        return gaps;
    }

private:
    bool rowHasInk(size_t row) const { return std::find(ink_[row].begin(), ink_[row].end(), true) != ink_[row].end(); }

    std::vector<std::pair<int, int>> inkRuns(size_t firstRow, size_t endRow) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < width_; ++x) {
            bool columnHasInk = false;
            for (size_t row = firstRow; row < endRow; ++row)
                columnHasInk = columnHasInk || ink_[row][size_t(x)];
            if (!columnHasInk)
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.emplace_back(x, x);
        }
        return runs;
    }

    int top_;
    int width_;
    std::vector<std::vector<bool>> ink_;
};

QString listed(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

}

class ScaledProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gameTitleKeepsItsPlace_data();
    void gameTitleKeepsItsPlace();

private:
    QString program_;
    WinePrefix wine_;
};

void ScaledProgramTest::initTestCase()
{
    program_ = QDir(WinePrefix::windowsBuild()).filePath(QStringLiteral("deploy/velmora.exe"));
    QVERIFY2(QFileInfo::exists(program_),
             qPrintable(QStringLiteral("no Windows program %1 (tools/windows/build.sh makes it)").arg(program_)));
    QVERIFY(wine_.create());
}

void ScaledProgramTest::gameTitleKeepsItsPlace_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("100 %") << 96;
    QTest::newRow("125 %") << 120;
    QTest::newRow("150 %") << 144;
}

void ScaledProgramTest::gameTitleKeepsItsPlace()
{
    QFETCH(int, dotsPerInch);
    const double scale = dotsPerInch / 96.0;
    QVERIFY(wine_.setDotsPerInch(dotsPerInch));
    X11Harness x11;
    QVERIFY(wine_.start(x11, program_));
    const QImage shot =
        x11.steadyWindowShot([scale](const QImage& shot) { return TitleInk(shot, scale).extent().first >= 0; });
    QVERIFY(!shot.isNull());
    const QRect geometry = x11.windowGeometry();
    QVERIFY(x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s));

    QVERIFY2(std::abs(geometry.width() - kWindowSize * scale) <= 2, qPrintable(QString::number(geometry.width())));
    const TitleInk ink(shot, scale);
    const auto [left, right] = ink.extent();
    const double middle = (left + right + 1) / 2.0 / scale;
    qInfo("the title's middle at %.1f of %d, in pixels at 100 %%", middle, kWindowSize);
    QVERIFY2(std::abs(middle - gamemenu::kTitle.x()) <= kTitlePlaceTolerance,
             qPrintable(QStringLiteral("the title's middle at %1 of %2 at 100 %").arg(middle).arg(kWindowSize)));

    // Evenly set, not "Ga me": G and a may touch, m and e stand apart.
    const std::vector<int> gaps = ink.letterGaps();
    qInfo("gaps between the title's letters: %s", qPrintable(listed(gaps)));
    QVERIFY2(gaps.size() >= 2 && gaps.size() <= 3, qPrintable(QStringLiteral("gaps %1").arg(listed(gaps))));
    const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
    QVERIFY2(*widest - *narrowest <= kLetterGapSpread,
             qPrintable(QStringLiteral("the gaps between the title's letters: %1 pixels").arg(listed(gaps))));
}

QTEST_GUILESS_MAIN(ScaledProgramTest)
#include "tstw_scaled_program.moc"
