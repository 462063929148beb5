#pragma once

#include <QAccessibleWidget>
#include <cstdint>
#include <vector>

class frmVelmora;

namespace board::accessible {

// The board to a screen reader: one group whose children are the 33 holes,
// in the order of their points, then the marble counter and the notice that
// carries the news.
class BoardInterface : public QAccessibleWidget {
public:
    explicit BoardInterface(frmVelmora* window);
    ~BoardInterface() override;

    static int childIndexOf(std::int16_t point);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // The interfaces of the other children, the counter and the notice.
    QAccessibleInterface* widgetChild(int index) const;

    frmVelmora* window_;
    // Made on demand, kept so that a hole keeps one identity for the reader.
    mutable std::vector<QAccessible::Id> holes_;
};

}
