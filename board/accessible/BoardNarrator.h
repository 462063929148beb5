#pragma once

#include "board/KeyboardStep.h"
#include "board/MoveHistory.h"

#include <QObject>

class frmVelmora;
class QLabel;

namespace board::accessible {

// Tells a screen reader what happens on the board: it moves the reader's
// focus with the keyboard cursor and speaks the news of each move, undo and
// redo through a notice that is never drawn.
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
    // With the end of the game, once no jump is left.
    QString withGameEnd(const QString& text) const;
    // A reader takes the widget's own focus after any focus sent with it, so
    // the hole's focus follows one turn of the event loop later.
    void focusCursorHoleSoon();

    frmVelmora* window_;
    QLabel* notice_;
};

}
