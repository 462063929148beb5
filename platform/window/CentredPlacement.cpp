#include "platform/window/CentredPlacement.h"

#include "platform/window/CompositorDialog.h"
#include "platform/window/NativeWindowFollower.h"
#include "platform/window/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

QPoint middleOf(const QRect& rect)
{
    return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Where a frame of that size goes: its middle on the middle asked for, and
// its top edge, if asked, not above the screen's.
struct Placement {
    std::function<QPoint()> middle;
    bool keepTopOnScreen = false;

    QPoint frameTopLeft(QSize frame) const
    {
        QPoint topLeft = middle() - QPoint(frame.width() / 2, frame.height() / 2);
        if (keepTopOnScreen)
            topLeft.setY(std::max(topLeft.y(), screenArea().top()));
        return topLeft;
    }
};

// The window manager has put the window into its frame, at the window's own
// size: until then (kwin frames a window in a 1 x 1 window first) its place
// says nothing yet.
bool isFramed(const WindowPlace& place, const QWidget* window)
{
    return place.client.size() == window->size() && place.frame.contains(place.client);
}

// Moves a shown window's frame to topLeft. A window without a frame is moved
// as such, also where Qt believes it already is: it may not have heard where
// the window manager put it. A framed one is moved by its client area, which
// window managers take as asked, whatever they make of a frame's place.
void moveFrame(QWidget* window, const WindowPlace& place, QPoint topLeft)
{
    if (place.frame == place.client)
        window->windowHandle()->setFramePosition(topLeft);
    else
        window->windowHandle()->setPosition(place.client.topLeft() + topLeft - place.frame.topLeft());
}

// Places the window just before it is first mapped, when its size and the
// hints that decide its frame are final (a message box sizes itself as it is
// shown); once it is framed on the screen, moves it where it belongs if the
// window manager put it elsewhere.
class WindowPlacement : public NativeWindowFollower {
public:
    WindowPlacement(QWidget* window, Placement placement)
            : NativeWindowFollower(window), placement_(std::move(placement))
    {
        // A window that asks for no frame is placed at once, before its
        // native window exists: Qt then has its place right from the start.
        if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
            window->move(placement_.frameTopLeft(window->size()));
    }

protected:
    bool nativeWindowEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Show && !window()->windowFlags().testFlag(Qt::FramelessWindowHint))
            placeBeforeMap();
        return (event->type() == QEvent::Expose || event->type() == QEvent::Move) && checkOnScreen();
    }

private:
    void placeBeforeMap()
    {
        const QMargins frame = frameBeforeShow(window());
        const QPoint topLeft = placement_.frameTopLeft(window()->size().grownBy(frame));
        // By its client area's place, which Qt tells the window manager is
        // meant as such, whatever frame the manager adds.
        window()->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window()->size()));
    }

    // Whether the window has been found framed, and then put in its place.
    bool checkOnScreen()
    {
        if (!window()->windowHandle()->isExposed())
            return false;
        const WindowPlace place = placeOnScreen(window());
        if (!isFramed(place, window()))
            return false;
        const QPoint wanted = placement_.frameTopLeft(place.frame.size());
        if (place.frame.topLeft() != wanted)
            moveFrame(window(), place, wanted);
        return true;
    }

    Placement placement_;
};

}

void centreOnScreen(QWidget* window)
{
    new WindowPlacement(window, Placement{[] { return middleOf(screenArea()); }, true});
}

void centreOverOwner(QWidget* box)
{
    // A box of no window stays where Qt puts it, in the middle of the screen.
    if (box->parentWidget() == nullptr)
        return;
    const QWidget* owner = box->parentWidget()->window();
    new WindowPlacement(box, Placement{[owner] { return middleOf(placeOnScreen(owner).frame); }, false});
    askCompositorToCentreOverOwner(box);
}

}
