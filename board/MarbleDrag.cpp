#include "board/MarbleDrag.h"

#include "board/BoardImage.h"
#include "board/DragImageWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// A frame of a 60 Hz screen.
constexpr int kFrameMs = 16;
}

MarbleDrag::MarbleDrag(QWidget* board)
        : QObject(board), board_(board), ownWindowImage_(new DragImageWindow),
          inWindowImage_(new DragImageWindow(board->window()))
{
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        if (followPending_)
            follow();
        else
            frameTimer_.stop();
    });
}

MarbleDrag::~MarbleDrag()
{
    delete ownWindowImage_;
}

void MarbleDrag::start(BoardImage* marble, QPoint globalPointer)
{
    marble_ = marble;
    over_ = boardPartAt(globalPointer);
    ownWindowImage_->setPicture(marble->dragImage());
    inWindowImage_->setPicture(marble->dragImage());
    // Above the board, the menu bar and the cursor.
    inWindowImage_->raise();
    showPictureAt(globalPointer);
    // While a marble is dragged the pointer is the marble itself: the stock
    // arrow beside it would hide the hole it is about to drop into. The
    // grab brings the pointer's events to the board wherever it goes, and
    // the keys too, for Esc.
    board_->grabMouse(Qt::BlankCursor);
    board_->grabKeyboard();
    qApp->installEventFilter(this);
}

bool MarbleDrag::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's events reach the windows first, and the widgets
    // after them: the drag takes them at the widgets.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A pointer moves far more often than a screen shows a frame: the
        // picture follows it once a frame at most, the first motion at once.
        if (!frameTimer_.isActive()) {
            follow();
            frameTimer_.start();
        } else {
            followPending_ = true;
        }
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton)
            end(boardPartAt(release->globalPosition().toPoint()));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            end(nullptr);
        return true;
    default: return false;
    }
}

QWidget* MarbleDrag::boardPartAt(QPoint globalPointer) const
{
    // Only where the window shows, not past its region. Worked out from the
    // geometry the program knows, without asking the X server.
    const QWidget* window = board_->window();
    const QPoint inWindow = window->mapFromGlobal(globalPointer);
    if (!window->rect().contains(inWindow) || (!window->mask().isEmpty() && !window->mask().contains(inWindow)))
        return nullptr;
    const QPoint onBoard = board_->mapFromGlobal(globalPointer);
    if (!board_->rect().contains(onBoard))
        return nullptr;
    QWidget* part = board_->childAt(onBoard);
    return qobject_cast<BoardImage*>(part) != nullptr ? part : board_;
}

void MarbleDrag::follow()
{
    followPending_ = false;
    showPictureAt(pointer_);
    QWidget* over = boardPartAt(pointer_);
    if (over != over_) {
        over_ = over;
        if (over != nullptr)
            emit entered(marble_, over);
    }
}

void MarbleDrag::showPictureAt(QPoint globalPointer)
{
    const QWidget* window = board_->window();
    QRect picture = inWindowImage_->rect();
    picture.moveCenter(window->mapFromGlobal(globalPointer));
    const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
    const bool inWindow = (QRegion(picture) - shown).isEmpty();
    DragImageWindow* image = inWindow ? inWindowImage_ : ownWindowImage_;
    (inWindow ? ownWindowImage_ : inWindowImage_)->hide();
    image->follow(globalPointer);
    image->show();
}

void MarbleDrag::end(QWidget* droppedOnto)
{
    qApp->removeEventFilter(this);
    frameTimer_.stop();
    followPending_ = false;
    board_->releaseKeyboard();
    board_->releaseMouse();
    ownWindowImage_->hide();
    inWindowImage_->hide();
    BoardImage* marble = marble_;
    marble_ = nullptr;
    over_ = nullptr;
    if (droppedOnto != nullptr)
        emit dropped(marble, droppedOnto);
    emit finished(marble);
}
