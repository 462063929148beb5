/*
 * Gives a screen reader the label's text as its name and turns the press action into the label's
 * click signal.
 */
#include "about/accessible/LinkInterface.h"

#include "about/LinkLabel.h"

namespace about::accessible {

LinkInterface::LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link)
{
}

QString LinkInterface::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? static_cast<const LinkLabel*>(widget())->text() : QAccessibleWidget::text(t);
}

QStringList LinkInterface::actionNames() const
{
    return {pressAction()};
}

void LinkInterface::doAction(const QString& actionName)
{
    // Only click is emitted, so the dialog's colouring on mouseDown and mouseUp does not run.
    if (actionName == pressAction())
        emit static_cast<LinkLabel*>(widget())->click();
}

}
