/*
 * Checks the jump rule and the move history as plain values, with no window. The rule is given a
 * source, a target and an occupancy built by crossWithout, and answers with the point jumped over
 * or with nothing. The history is filled with a different value in every record, so that a write
 * landing in the wrong place shows up. Both are driven past their valid input, since refusing it
 * is part of what they promise.
 */
#include "board/MoveHistory.h"
#include "board/MoveRule.h"

#include <QtTest>

namespace board {

// Lets a failed QCOMPARE print a move, such as 10>24. Qt Test finds it by argument-dependent
// lookup, so it must stay in MoveRecord's namespace, and it frees the string returned, so that has
// to come from qstrdup.
char* toString(const MoveRecord& move)
{
    return qstrdup(QByteArray::number(move.source) + '>' + QByteArray::number(move.target));
}

}

namespace {

// Every point of the cross holds a marble except the listed ones.
board::Occupancy crossWithout(const QList<int>& empty)
{
    board::Occupancy occupied;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int point = row * 7 + column;
            // Leaves out the four 2 by 2 corner blocks: 49 points less 16 makes 33.
            const bool onCross = (row >= 2 && row <= 4) || (column >= 2 && column <= 4);
            if (onCross && !empty.contains(point))
                occupied.set(static_cast<std::size_t>(point));
        }
    }
    return occupied;
}

// Stands for an empty answer in the tables; points run from 0 to 48, so it cannot be mistaken for
// one.
constexpr int kNoJump = -1;

}

class tst_move_rule : public QObject {
    Q_OBJECT
private slots:
    void jumpedPoint_data();
    void jumpedPoint();
    void historyKeepsOnlyItsRecords_data();
    void historyKeepsOnlyItsRecords();
    void historyClearEmptiesEveryRecord();
};

// In the legal rows the jumped point lies halfway between the other two: 10 to 24 gives 17, and 22
// to 24 gives 23.
void tst_move_rule::jumpedPoint_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<int>("jumped");

    const QList<int> start{24};
    QTest::newRow("down into the centre") << 10 << 24 << start << 17;
    QTest::newRow("up into the centre") << 38 << 24 << start << 31;
    QTest::newRow("right into the centre") << 22 << 24 << start << 23;
    QTest::newRow("left into the centre") << 26 << 24 << start << 25;
    QTest::newRow("down from the top edge") << 2 << 16 << QList<int>{16} << 9;
    QTest::newRow("up from the bottom edge") << 46 << 32 << QList<int>{32} << 39;
    QTest::newRow("right from the left edge") << 14 << 16 << QList<int>{16} << 15;
    QTest::newRow("left from the right edge") << 34 << 32 << QList<int>{32} << 33;
    QTest::newRow("along the top edge") << 4 << 2 << QList<int>{2} << 3;
    QTest::newRow("along the right edge") << 20 << 34 << QList<int>{34} << 27;

    QTest::newRow("diagonal, one point") << 16 << 24 << start << kNoJump;
    QTest::newRow("diagonal, two points over a marble") << 29 << 17 << QList<int>{17} << kNoJump;
    QTest::newRow("one row and two columns") << 22 << 17 << QList<int>{17} << kNoJump;
    QTest::newRow("one point down") << 17 << 24 << start << kNoJump;
    QTest::newRow("one point right") << 23 << 24 << start << kNoJump;
    QTest::newRow("three points down") << 3 << 24 << start << kNoJump;
    QTest::newRow("three points right") << 21 << 24 << start << kNoJump;
    // Points two apart in number but on different rows: the row's end is no
    // neighbour of the next row's start.
    QTest::newRow("two apart across a row's end") << 20 << 22 << QList<int>{22} << kNoJump;
    QTest::newRow("two apart across a row's end, backwards") << 21 << 19 << QList<int>{19} << kNoJump;
    QTest::newRow("over an empty hole") << 3 << 17 << QList<int>{10, 17} << kNoJump;
    QTest::newRow("sideways over an empty hole") << 22 << 24 << QList<int>{23, 24} << kNoJump;
    QTest::newRow("onto its own point") << 10 << 10 << start << kNoJump;
    // The rule judges the target too: the keyboard may aim at a marble.
    QTest::newRow("onto a marble") << 38 << 24 << QList<int>{10} << kNoJump;
    QTest::newRow("onto a marble, sideways") << 22 << 24 << QList<int>{26} << kNoJump;
}

void tst_move_rule::jumpedPoint()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QList<int>, empty);
    QFETCH(int, jumped);

    const std::optional<std::int16_t> result =
        board::jumpedPoint(static_cast<std::int16_t>(source), static_cast<std::int16_t>(target), crossWithout(empty));
    QCOMPARE(result.has_value() ? *result : kNoJump, jumped);
}

// Records are numbered 1 to 35. The rows try both ends, their neighbours outside, and the extremes
// of the 16-bit number.
void tst_move_rule::historyKeepsOnlyItsRecords_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("held");

    QTest::newRow("first record") << 1 << true;
    QTest::newRow("record after a full game") << 32 << true;
    QTest::newRow("last record") << 35 << true;
    QTest::newRow("record 0") << 0 << false;
    QTest::newRow("just past the last") << 36 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("lowest 16-bit number") << -32768 << false;
    QTest::newRow("highest 16-bit number") << 32767 << false;
}

void tst_move_rule::historyKeepsOnlyItsRecords()
{
    QFETCH(int, number);
    QFETCH(bool, held);

    board::MoveHistory history;
    // Record 3, for example, gets {3, 103}, so no two records are alike.
    for (std::int16_t record = 1; record <= board::MoveHistory::kRecordCount; ++record)
        history.write(record, {record, static_cast<std::int16_t>(record + 100)});
    const board::MoveRecord written{10, 24};
    history.write(static_cast<std::int16_t>(number), written);

    // A number out of range must read as an empty record, even just after a write to it.
    QCOMPARE(history.record(static_cast<std::int16_t>(number)), held ? written : board::MoveRecord{});
    for (std::int16_t record = 1; record <= board::MoveHistory::kRecordCount; ++record) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        if (record != number)
            QCOMPARE(history.record(record), (board::MoveRecord{record, static_cast<std::int16_t>(record + 100)}));
    }
}

void tst_move_rule::historyClearEmptiesEveryRecord()
{
    board::MoveHistory history;
    // Every record is filled first, so one that clear() missed could not pass as empty.
    for (std::int16_t record = 1; record <= board::MoveHistory::kRecordCount; ++record)
        history.write(record, {10, 24});
    history.clear();
    for (std::int16_t record = 1; record <= board::MoveHistory::kRecordCount; ++record)
        QVERIFY(history.record(record).isEmpty());
}

// No application object is made, as neither the rule nor the history needs one.
QTEST_APPLESS_MAIN(tst_move_rule)
#include "tst_move_rule.moc"
