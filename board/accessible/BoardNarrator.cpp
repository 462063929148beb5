#include "board/accessible/BoardNarrator.h"

#include "board/KeyboardCursor.h"
#include "board/accessible/Announcements.h"
#include "board/accessible/BoardInterface.h"
#include "board/frmVelmora.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace board::accessible {

BoardNarrator::BoardNarrator(frmVelmora* window)
        : QObject(window), window_(window), notice_(new QLabel(window->client()))
{
    notice_->setObjectName(QLatin1String(kNoticeName));
    notice_->hide();
    window->client()->installEventFilter(this);

    connect(window, &frmVelmora::cursorMoved, this, &BoardNarrator::focusCursorHoleSoon);
    // A reader says nothing when the focus comes again to the hole that has
    // it: a pick-up is news.
    connect(window, &frmVelmora::pickUpChanged, this, [this] {
        const KeyboardCursor* cursor = window_->cursor();
        announce(holeName(cursor->point(), cursor->isPickedUp() ? Holds::PickedUp : Holds::Marble));
    });
    connect(window, &frmVelmora::newGameStarted, this,
            [this] { announce(QStringLiteral("New game, ") + boardSummary(window_->occupancy())); });
    connect(window, &frmVelmora::moveMade, this,
            [this](MoveRecord move) { announce(withGameEnd(jumpText(move, window_->marblesLeft()))); });
    connect(window, &frmVelmora::moveUndone, this,
            [this](MoveRecord move) { announce(undoText(move, window_->marblesLeft())); });
    connect(window, &frmVelmora::moveRedone, this,
            [this](MoveRecord move) { announce(withGameEnd(redoText(move, window_->marblesLeft()))); });
    connect(window, &frmVelmora::jumpRefused, this, [this](std::int16_t source, Direction direction) {
        announce(refusedJumpText(source, direction, window_->occupancy()));
    });
}

bool BoardNarrator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        focusCursorHoleSoon();
    return QObject::eventFilter(watched, event);
}

void BoardNarrator::announce(const QString& text)
{
    notice_->setText(text);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString BoardNarrator::withGameEnd(const QString& text) const
{
    const std::optional<QString> end = gameEndText(window_->occupancy());
    return end ? text + QStringLiteral(". ") + *end : text;
}

void BoardNarrator::focusCursorHoleSoon()
{
    QTimer::singleShot(0, this, [this] {
        QWidget* board = window_->client();
        if (!board->hasFocus())
            return;
        QAccessibleEvent focus(board, QAccessible::Focus);
        focus.setChild(BoardInterface::childIndexOf(window_->cursor()->point()));
        QAccessible::updateAccessibility(&focus);
    });
}

}
