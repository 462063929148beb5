#pragma once

#include "board/KeyboardStep.h"
#include "board/MoveHistory.h"

#include <QObject>
#include <QStringList>

class frmVelmora;
class QLabel;

namespace board::accessible {

// Tells a screen reader what happens on the board: it moves the reader's
// focus with the keyboard cursor and speaks the news of each key, move, undo
// and redo as the description of the hole that has the reader's focus, and
// through a notice that is never drawn. What one event brings is said at
// once, as one piece of news, so that no part of it cuts off another.
class BoardNarrator : public QObject {
    Q_OBJECT
public:
    explicit BoardNarrator(frmVelmora* window);

    // The hidden label whose text is the latest news.
    static constexpr const char* kNoticeName = "lblNotice";

    // The latest news while the reader's focus stays on the hole it was told
    // on, nothing otherwise.
    QString newsAt(std::int16_t point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce(const QString& text);
    // The move's news, and the end of the game once no jump is left, which
    // then carries the count.
    void announceMove(const QString& news, const QString& newsBeforeTheEnd);
    // An undo or redo that changed the cursor's hole has it read again.
    void rereadHoleAfter(MoveRecord move);
    QString cursorHoleName() const;
    // Once the event that brought the news is over, all of it at once.
    void sayNewsSoon();
    void sayNews();
    // A reader takes the widget's own focus after any focus sent with it, so
    // the hole's focus follows one turn of the event loop later.
    void focusCursorHoleSoon();
    void focusCursorHole();

    frmVelmora* window_;
    QLabel* notice_;
    QStringList news_;
    bool putDown_ = false;
    bool rereadHole_ = false;
    static constexpr std::int16_t kNoHole = -1;
    // The hole the reader's focus was sent to, none while the board does
    // not have the focus.
    std::int16_t readerFocus_ = kNoHole;
    // The latest news and the hole that holds it.
    QString told_;
    std::int16_t toldAt_ = kNoHole;
    // News that the focus coming back to the board tells with the hole.
    bool withTheFocus_ = false;
};

}
