#include "platform/text/MenuBarTitles.h"

#include <QMenuBar>
#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

// The dialog font is fully hinted, so that Qt measures it through GDI, in
// whole pixels at the unscaled size: the spacer menus' blanks then place
// the Game title where the system's own menu bar has it. But on a scaled
// screen GDI draws each glyph hinted at the scaled size, wider or narrower
// than the place it was given ("Ga me" at 125 % and 150 %). Drawn only
// vertically hinted, through DirectWrite, the letters keep their designed
// widths and stand evenly, centred in the same place. Unscaled, GDI draws
// at the size it measured, as the system's own menus are drawn.
class EvenTitleStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuBarItem || qFuzzyCompare(painter->device()->devicePixelRatioF(), 1.0)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QFont font = painter->font();
        font.setHintingPreference(QFont::PreferVerticalHinting);
        painter->save();
        painter->setFont(font);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

}

void setTitlesEvenly(QMenuBar* menuBar)
{
    auto* style = new EvenTitleStyle;
    style->setParent(menuBar);
    menuBar->setStyle(style);
}

}
