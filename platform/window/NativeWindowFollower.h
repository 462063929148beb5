#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace platform {

// Follows a window on its way to the screen, from the show of its native
// window on: that show comes last, just before the window is first mapped,
// when the widget's size and the hints that decide its frame are final.
// Each event of the native window from then on is the follower's until it
// says it is done; then it goes away.
class NativeWindowFollower : public QObject {
public:
    explicit NativeWindowFollower(QWidget* window);

protected:
    // True when the follower has seen what it waited for.
    virtual bool nativeWindowEvent(QEvent* event) = 0;

    QWidget* window() const { return window_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) final;

    QWidget* window_;
};

}
