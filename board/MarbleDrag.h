#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class BoardImage;
class DragImageWindow;
class QWidget;

// The drag of a marble: its picture follows the pointer, over the board and
// beyond it, until the button is released or Esc is pressed. The drag stays
// inside the program: it asks the X server nothing as the pointer moves (a
// system drag asks it at every motion where the pointer is and which window
// lies under it, and tells that window), and no other program can take the
// marble.
class MarbleDrag : public QObject {
    Q_OBJECT
public:
    // board: the widget that the marble can be dropped on, and its images.
    explicit MarbleDrag(QWidget* board);
    ~MarbleDrag() override;

    void start(BoardImage* marble, QPoint globalPointer);

signals:
    // The pointer has come over onto: the board or one of its images.
    void entered(BoardImage* marble, QWidget* onto);
    // Released over onto; not sent when released off the board, nor when
    // cancelled.
    void dropped(BoardImage* marble, QWidget* onto);
    // The drag is over, whatever its end.
    void finished(BoardImage* marble);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The board, or the image of it, under the pointer; none off the board.
    QWidget* boardPartAt(QPoint globalPointer) const;
    // Moves the picture with the pointer: drawn in the game's window while
    // it lies wholly inside the window's region, in a window of its own
    // beyond.
    void showPictureAt(QPoint globalPointer);
    // The picture to the pointer, and the drag over what lies beneath it.
    void follow();
    void end(QWidget* droppedOnto);

    QWidget* board_;
    DragImageWindow* ownWindowImage_;
    DragImageWindow* inWindowImage_;
    BoardImage* marble_ = nullptr;
    QWidget* over_ = nullptr;
    QPoint pointer_;
    QTimer frameTimer_;
    bool followPending_ = false;
};
