#include "platform/CentredPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace platform {

namespace {

QPoint middleOf(const QRect& rect)
{
    return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
}

QPoint screenMiddle()
{
    return middleOf(QGuiApplication::primaryScreen()->geometry());
}

void putMiddleOn(QWidget* window, QPoint middle)
{
    const QRect frame = window->frameGeometry();
    const QPoint topLeft = frame.topLeft() + middle - middleOf(frame);
    // Of a window without a frame Qt may not have heard where the window
    // manager put it (i3 puts it where a title bar would leave it, and does
    // not say so), so the place is asked for even where Qt believes it
    // already is.
    if (frame == window->geometry() && window->windowHandle() != nullptr)
        window->windowHandle()->setFramePosition(topLeft);
    else
        window->move(topLeft);
}

// Places the window again when it is first exposed, by then with the frame
// the window manager gave it, and goes away.
class PlacementOnFirstShow : public QObject {
public:
    PlacementOnFirstShow(QWidget* window, std::function<QPoint()> middle)
        : QObject(window)
        , window_(window)
        , middle_(std::move(middle))
    {
        window->installEventFilter(this);
        if (window->windowHandle() != nullptr)
            window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window of a box is made when it is first shown.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr)
            window_->windowHandle()->installEventFilter(this);
        if (watched == window_->windowHandle() && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            putMiddleOn(window_, middle_());
            window_->removeEventFilter(this);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<QPoint()> middle_;
};

}

void centreOnScreen(QWidget* window)
{
    putMiddleOn(window, screenMiddle());
    new PlacementOnFirstShow(window, screenMiddle);
}

void centreOverOwner(QWidget* box)
{
    // A box of no window stays where Qt puts it, in the middle of the screen.
    if (box->parentWidget() == nullptr)
        return;
    const QWidget* owner = box->parentWidget()->window();
    new PlacementOnFirstShow(box, [owner] { return middleOf(owner->frameGeometry()); });
}

}
