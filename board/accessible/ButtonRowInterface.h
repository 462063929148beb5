#pragma once

#include <QAccessibleWidget>

class QDialogButtonBox;

namespace board::accessible {

// A box's row of buttons to a screen reader. The row hands the keyboard on
// to its default button, and Qt would call the row focused along with the
// button; only the button is.
class ButtonRowInterface : public QAccessibleWidget {
public:
    explicit ButtonRowInterface(QDialogButtonBox* row);

    QAccessible::State state() const override;
};

}
