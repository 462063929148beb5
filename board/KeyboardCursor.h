#pragma once

#include "board/BoardGeometry.h"

#include <QWidget>

// Where the keyboard stands on the board, and the frame that marks it round
// its hole. The frame shows only once the board has had a key, so that a
// player who uses the mouse never sees it; a marble picked up by the
// keyboard stays in its hole and gets a heavier frame.
class KeyboardCursor : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardCursor(QWidget* board);

    std::int16_t point() const { return point_; }
    void moveTo(std::int16_t point);

    bool isPickedUp() const { return pickedUp_; }
    void setPickedUp(bool pickedUp);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int16_t point_ = board::kCentre;
    bool pickedUp_ = false;
};
