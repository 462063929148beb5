#pragma once

#include <QLabel>

class QMouseEvent;

// A label that answers the mouse as a link does: it reports every press and
// release, and a click when the left button goes up over it after going down
// on it. How the link looks and what a click opens is its dialog's business.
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

private:
    bool leftButtonDown_ = false;
};
