#include "board/MenuBarStops.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

bool isStop(const QAction* title)
{
    return title->isVisible() && title->isEnabled() && !title->text().trimmed().isEmpty();
}

}

MenuBarStops::MenuBarStops(QMenuBar* bar) : QObject(bar), bar_(bar)
{
    // An open menu hands its Left and Right to the bar, through this filter
    // too.
    bar->installEventFilter(this);
}

bool MenuBarStops::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    QAction* current = bar_->activeAction();
    if ((key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) || current == nullptr)
        return false;
    const bool forward = (key->key() == Qt::Key_Right) != bar_->isRightToLeft();
    const QList<QAction*> titles = bar_->actions();
    const qsizetype count = titles.size();
    const qsizetype from = titles.indexOf(current);
    for (qsizetype step = 1; step < count; ++step) {
        QAction* next = titles[(from + (forward ? step : count - step)) % count];
        if (!isStop(next))
            continue;
        // The menu beside is the bar's own business.
        if (step == 1)
            return false;
        bar_->setActiveAction(next);
        return true;
    }
    // No other menu to go to: the open one stays open.
    return true;
}
