#pragma once

#include <QAccessibleWidget>

class LinkLabel;

namespace about::accessible {

// A link of the About box to a screen reader: a link named by its text,
// whose press is a click on it.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

}
