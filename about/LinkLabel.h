#pragma once

#include <QLabel>

class QMouseEvent;

// A label that answers the mouse as a link does: it reports presses and
// releases, and a click when the left button goes up over it after going down
// on it. The second press of a double-click counts for nothing, so that a
// link double-clicked opens once. How the link looks and what a click opens
// is its dialog's business.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);

signals:
    void mouseDown();
    void mouseUp();
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool leftButtonDown_ = false;
};
