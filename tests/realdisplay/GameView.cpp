/*
 * Reads a shot and a paper game into the same two values, so that one equality serves both the
 * wait and the check.
 */
#include "GameView.h"

#include "BoardPixels.h"
#include "X11Harness.h"
#include "support/ReferenceGame.h"

#include <QImage>
#include <QTest>

GameView GameView::of(const QImage& shot)
{
    return {boardpixels::boardText(shot), boardpixels::countPoints(shot)};
}

GameView GameView::of(const ReferenceGame& game)
{
    return {boardpixels::boardText(game.marbles()), {game.counterPoint()}};
}

GameView GameView::await(const X11Harness& x11, const GameView& expected)
{
    const QImage shot = x11.steadyWindowShot([&](const QImage& candidate) { return of(candidate) == expected; });
    // A null shot means the wait gave up; the window is then shot afresh, so a failing check still
    // has something to print.
    return of(shot.isNull() ? x11.windowShot() : shot);
}

char* toString(const GameView& view)
{
    QStringList points;
    for (const int point : view.countAt)
        points << QString::number(point);
    const QString text = QStringLiteral("\n%1count in hole(s) %2").arg(view.board, points.join(QLatin1Char(',')));
    // Qt Test frees this text with delete[], which matches qstrdup.
    return qstrdup(text.toUtf8().constData());
}
