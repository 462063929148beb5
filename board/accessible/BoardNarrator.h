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
// and redo through a notice that is never drawn. What one event brings is
// said at once, as one notice, so that no part of it cuts off another.
class BoardNarrator : public QObject {
    Q_OBJECT
public:
    explicit BoardNarrator(frmVelmora* window);

    // The hidden label whose text is the latest news.
    static constexpr const char* kNoticeName = "lblNotice";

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
    void sayNoticeSoon();
    void sayNotice();
    // A reader takes the widget's own focus after any focus sent with it, so
    // the hole's focus follows one turn of the event loop later.
    void focusCursorHoleSoon();

    frmVelmora* window_;
    QLabel* notice_;
    QStringList news_;
    bool putDown_ = false;
    bool rereadHole_ = false;
};

}
