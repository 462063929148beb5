#pragma once

#include <QPixmap>
#include <QWidget>

// The picture that follows the pointer while a marble is dragged. Made
// without a parent it is a small window of its own above every other, which
// takes no input, so that the pointer sees what lies beneath it; made inside
// the game's window it is drawn there, with the window's other parts, at no
// cost to the X server beyond the pixels that change.
class DragImageWindow : public QWidget {
    Q_OBJECT
public:
    explicit DragImageWindow(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // Puts the picture's centre on the pointer.
    void follow(QPoint globalPointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
