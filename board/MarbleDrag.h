#pragma once

class BoardImage;
class QDropEvent;
class QWidget;

// The drag of a marble stays inside the program: its data has a private type
// and a drop is taken only from a drag that this window started.
namespace board {

// Runs the drag until the marble is dropped or the drag is abandoned.
void execMarbleDrag(BoardImage* marble);

// The marble being dragged, when the event belongs to a drag of window's own.
BoardImage* draggedMarble(const QDropEvent* event, const QWidget* window);

}
