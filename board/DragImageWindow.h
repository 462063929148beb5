#pragma once

#include <QPixmap>
#include <QWidget>

// The picture that follows the pointer while a marble is dragged: a small
// window of its own above every other, which takes no input, so that the
// pointer sees what lies beneath it.
class DragImageWindow : public QWidget {
    Q_OBJECT
public:
    DragImageWindow();

    // Shows picture with its centre on the pointer.
    void showAt(const QPixmap& picture, QPoint globalPointer);
    void follow(QPoint globalPointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
