// The Windows program under Wine at the display scales a Windows player
// picks most (100 %, 125 % and 150 %, the screen's 96, 120 and 144 dots per
// inch): the window grows with the scale, and the Game title keeps its place
// in the menu bar, relative to the window.
#include "GameMenu.h"
#include "WinePrefix.h"
#include "X11Harness.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cmath>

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
struct Title {
    int left = -1;
    int right = -1;
};

// The Game title's letters in the menu bar of a shot of the window: dark
// grey pixels on the bar, between its first and last light pixel of each
// row, so that nothing beyond the disc counts.
Title titleIn(const QImage& shot, double scale)
{
    std::vector<bool> columnHasInk(size_t(shot.width()), false);
    for (int y = int(kMenuBarTop * scale); y < int(kMenuBarBottom * scale) && y < shot.height(); ++y) {
        int firstLight = -1;
        int lastLight = -1;
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y).lightness() > 200) {
                firstLight = firstLight < 0 ? x : firstLight;
                lastLight = x;
            }
        }
        for (int x = firstLight + 1; x < lastLight; ++x) {
            const QColor colour = shot.pixelColor(x, y);
            if (colour.lightness() < 128 && colour.hslSaturation() < 64)
                columnHasInk[size_t(x)] = true;
        }
    }
    Title title;
    for (int x = 0; x < shot.width(); ++x) {
        if (columnHasInk[size_t(x)]) {
            title.left = title.left < 0 ? x : title.left;
            title.right = x;
        }
    }
    return title;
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
    const QImage shot = x11.steadyWindowShot([scale](const QImage& shot) { return titleIn(shot, scale).left >= 0; });
    QVERIFY(!shot.isNull());
    const QRect geometry = x11.windowGeometry();
    QVERIFY(x11.activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")) && x11.waitForExit(20s));

    QVERIFY2(std::abs(geometry.width() - kWindowSize * scale) <= 2, qPrintable(QString::number(geometry.width())));
    const Title title = titleIn(shot, scale);
    const double middle = (title.left + title.right + 1) / 2.0 / scale;
    qInfo("the title's middle at %.1f of %d, in pixels at 100 %%", middle, kWindowSize);
    QVERIFY2(std::abs(middle - gamemenu::kTitle.x()) <= kTitlePlaceTolerance,
             qPrintable(QStringLiteral("the title's middle at %1 of %2 at 100 %").arg(middle).arg(kWindowSize)));
}

QTEST_GUILESS_MAIN(ScaledProgramTest)
#include "tstw_scaled_program.moc"
