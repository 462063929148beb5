#pragma once

#include <QList>
#include <QString>

class QImage;
class ReferenceGame;
class X11Harness;

// The game as the window shows it, read from a shot, in the same terms as a
// game kept on paper gives it: a check compares the two, and a failing one
// prints both.
struct GameView {
    // boardpixels::boardText
    QString board;
    // The holes the count stands in: one, where the paper game has it.
    QList<int> countAt;

    static GameView of(const QImage& shot);
    static GameView of(const ReferenceGame& game);
    // What the window shows once it shows expected and has stopped changing,
    // or, when that does not come to pass, at the deadline.
    static GameView await(const X11Harness& x11, const GameView& expected);

    bool operator==(const GameView&) const = default;
};

// For QCOMPARE.
char* toString(const GameView& view);
