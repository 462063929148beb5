#pragma once

#include <QAccessibleWidget>

class frmVelmora;

namespace board::accessible {

// The marble counter to a screen reader: named by the count it shows, but
// not showing, so that a reader does not say the count a second time beside
// the board's own name, which says it already.
class CounterInterface : public QAccessibleWidget {
public:
    explicit CounterInterface(frmVelmora* window);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    frmVelmora* window_;
};

}
