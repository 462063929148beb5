#pragma once

#include "board/frmVelmora.h"

#include <QAccessible>
#include <QPointer>
#include <cstdint>

namespace board::accessible {

// One hole of the board to a screen reader. It keeps nothing but its point:
// what it holds, whether it has the focus and where it lies are read from
// the window each time, so that what is heard is what is shown.
class HoleInterface : public QAccessibleInterface {
public:
    HoleInterface(frmVelmora* window, std::int16_t point);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    // A cell is read by its name alone; a button would be read as one that
    // can be pressed, which a hole cannot.
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    // "D4, empty", "D2, marble", "D2, marble, picked up", as the window
    // shows the hole now.
    static QString nameOf(const frmVelmora& window, std::int16_t point);

private:
    QPointer<frmVelmora> window_;
    std::int16_t point_;
};

}
