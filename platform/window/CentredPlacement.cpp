#include "platform/window/CentredPlacement.h"

#include "platform/window/WindowPlace.h"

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
    const WindowPlace place = placeOnScreen(window);
    const QPoint shift = middle - middleOf(place.frame);
    // A window without a frame is placed as such, also where Qt believes it
    // already is: it may not have heard where the window manager put it (i3
    // puts it where a title bar would leave it). A framed one is moved by
    // its client area, which window managers take as asked, whatever they
    // make of a frame's place.
    if (place.frame == place.client)
        window->windowHandle()->setFramePosition(place.frame.topLeft() + shift);
    else
        window->windowHandle()->setPosition(place.client.topLeft() + shift);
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
    window->move(screenMiddle() - QPoint(window->width() / 2, window->height() / 2));
    new PlacementOnFirstShow(window, screenMiddle);
}

void centreOverOwner(QWidget* box)
{
    // A box of no window stays where Qt puts it, in the middle of the screen.
    if (box->parentWidget() == nullptr)
        return;
    const QWidget* owner = box->parentWidget()->window();
    new PlacementOnFirstShow(box, [owner] { return middleOf(placeOnScreen(owner).frame); });
}

}
