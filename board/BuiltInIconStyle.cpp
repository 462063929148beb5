/*
 * Answers one icon request from the style's standardPixmap and hands every other one to
 * QProxyStyle unchanged.
 */
#include "board/BuiltInIconStyle.h"

QIcon BuiltInIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(standardPixmap(standardIcon, option, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
