#pragma once

#include <QWidget>

// The blue rim just inside the edge of the round window. It takes no pointer
// input: presses and drops on it reach the board background.
class BorderCircle : public QWidget {
    Q_OBJECT
public:
    explicit BorderCircle(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether area, in this widget, lies wholly within the ring's inside.
    bool insideRing(const QRect& area) const;
};
