#pragma once

#include "board/BoardGeometry.h"

#include <QPixmap>
#include <QWidget>

// Where the keyboard stands on the board, and the frame that marks it round
// its hole. The frame shows only once the board has had a key, so that a
// player who uses the mouse never sees it. A marble picked up by the
// keyboard stays in its hole, in the game, and is drawn lifted out of it
// over a dark shadow, inside a heavier frame.
class KeyboardCursor : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardCursor(QWidget* board);

    std::int16_t point() const { return point_; }
    void moveTo(std::int16_t point);

    bool isPickedUp() const { return pickedUp_; }
    void setPickedUp(bool pickedUp);
    // The pictures it draws a lifted marble with.
    void setPictures(const QPixmap& marble, const QPixmap& hole);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLiftedMarble(QPainter& painter) const;

    QPixmap marble_;
    QPixmap hole_;
    std::int16_t point_ = board::kCentre;
    bool pickedUp_ = false;
};
