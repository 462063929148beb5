#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace board::accessible {

// A widget that a screen reader knows by a name the widget does not show:
// the window's, the counter's, the notice's. The name is asked for each time.
class NamedWidgetInterface : public QAccessibleWidget {
public:
    NamedWidgetInterface(QWidget* widget, QAccessible::Role role, std::function<QString()> name);

    QString text(QAccessible::Text t) const override;

private:
    std::function<QString()> name_;
};

}
