#pragma once

#include <QWidget>

// The board's ground, on which the hole and marble images are drawn. The
// images are controls of their own for the pointer and for drops, but the
// board draws every one of them in its own paint, so that the first frame,
// and every change after it, reaches the screen at once rather than image by
// image.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Taking or losing the keyboard does not change how the board looks (the
    // cursor shows itself), so neither repaints the board.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
