#pragma once

#include "platform/window/EarlyKeys.h"

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A label that answers the mouse and the keyboard as a link does: it reports
// presses and releases, and a click when the left button goes up over it
// after going down on it, or when Return or Space is pressed while it has the
// keyboard. The second press of a double-click counts for nothing, and nor
// does a held key's repeat, so that a link opens once. Tab reaches it, a
// click does not: only a keyboard player ever sees its focus frame. How the
// link looks and what a click opens is its dialog's business.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);

signals:
    void mouseDown();
    void mouseUp();
    void click();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static bool opensLink(const QKeyEvent* key);
    // A click for a key that opens the link, but not for its repeat; false
    // for any other key.
    bool actOn(const QKeyEvent* key);

    bool leftButtonDown_ = false;
    platform::EarlyKeys earlyKeys_;
};
