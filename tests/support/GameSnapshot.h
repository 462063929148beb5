#pragma once

#include "ReferenceGame.h"
#include "board/BoardImage.h"
#include "board/MoveHistory.h"
#include "board/frmVelmora.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>

// What a game shows and keeps at one moment: the marbles on the board, the
// counter's text and place, the window's numbers and history, and the menu
// items that hold undo, redo and the sound switch. Two games look the same to
// the player, and will go on the same way, exactly when their snapshots are
// equal.
struct GameSnapshot {
    QList<int> marbles; // board points whose marble is shown, ascending
    QString counterText;
    QPoint counterPlace;
    int moveNo = 0;
    int dragIndex = 0;
    QList<board::MoveRecord> history; // records 1 to 35
    bool undoEnabled = false;
    bool redoEnabled = false;
    bool soundChecked = true;

    bool operator==(const GameSnapshot&) const = default;

    static GameSnapshot of(const frmVelmora& window)
    {
        GameSnapshot snapshot;
        // Every image of the grid is looked at, so that a marble shown off the
        // board, or a template shown by mistake, makes a difference too.
        for (int point = 0; point < 49; ++point) {
            const BoardImage* marble = window.marbleImage(static_cast<std::int16_t>(point));
            if (marble != nullptr && !marble->isHidden())
                snapshot.marbles << point;
        }
        snapshot.counterText = window.counter()->text();
        snapshot.counterPlace = window.counter()->pos();
        snapshot.moveNo = window.moveNo();
        snapshot.dragIndex = window.dragIndex();
        for (int number = 1; number <= 35; ++number)
            snapshot.history << window.moves().record(static_cast<std::int16_t>(number));
        snapshot.undoEnabled = item(window, "mnuUndo")->isEnabled();
        snapshot.redoEnabled = item(window, "mnuRedo")->isEnabled();
        snapshot.soundChecked = item(window, "mnuSound")->isChecked();
        return snapshot;
    }

    static QAction* item(const frmVelmora& window, const char* name)
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    QString describe() const
    {
        QStringList shown;
        for (int point : marbles)
            shown << QString::number(point);
        QStringList records;
        for (int number = 1; number <= history.size(); ++number) {
            const board::MoveRecord& move = history[number - 1];
            if (move != board::MoveRecord{})
                records << QStringLiteral("%1:%2>%3").arg(number).arg(move.source).arg(move.target);
        }
        return QStringLiteral("marbles [%1]; counter \"%2\" at (%3, %4); move %5; drag %6; history [%7]; undo %8, redo "
                              "%9, sound %10")
            .arg(shown.join(QLatin1Char(' ')), counterText)
            .arg(counterPlace.x())
            .arg(counterPlace.y())
            .arg(moveNo)
            .arg(dragIndex)
            .arg(records.join(QLatin1Char(' ')))
            .arg(undoEnabled ? "on" : "off", redoEnabled ? "on" : "off", soundChecked ? "on" : "off");
    }
};

inline char* toString(const GameSnapshot& snapshot)
{
    return qstrdup(snapshot.describe().toUtf8().constData());
}

// The player's view of the cross, worked out here rather than taken from the
// game, so that the expected snapshots do not repeat the game's own sums.
namespace expected {

inline QList<int> startingMarbles()
{
    QList<int> marbles;
    for (int point = 0; point < 49; ++point) {
        if (ReferenceGame::onCross(point) && point != 3 * 7 + 3)
            marbles << point;
    }
    return marbles;
}

// The counter's top-left corner inside the ring of a point's hole.
inline QPoint counterPlace(int point)
{
    return QPoint(point % 7 * 50 + 81, point / 7 * 50 + 53);
}

// The game after the applied moves, with the given records in the history
// (the rest empty) and the counter in the ring of counterPoint.
inline GameSnapshot game(const QList<board::MoveRecord>& applied, const QList<board::MoveRecord>& records,
                         int counterPoint, bool undo, bool redo, bool sound = true)
{
    QList<int> marbles = startingMarbles();
    for (const board::MoveRecord& move : applied) {
        marbles.removeOne(move.source);
        marbles.removeOne((move.source + move.target) / 2);
        marbles << move.target;
    }
    std::sort(marbles.begin(), marbles.end());

    GameSnapshot snapshot;
    snapshot.marbles = marbles;
    snapshot.counterText = QString::number(32 - applied.size());
    snapshot.counterPlace = counterPlace(counterPoint);
    snapshot.moveNo = static_cast<int>(applied.size());
    snapshot.history = records;
    snapshot.history.resize(35);
    snapshot.undoEnabled = undo;
    snapshot.redoEnabled = redo;
    snapshot.soundChecked = sound;
    return snapshot;
}

}
