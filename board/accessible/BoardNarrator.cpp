#include "board/accessible/BoardNarrator.h"

#include "board/KeyboardCursor.h"
#include "board/KeyboardPlay.h"
#include "board/accessible/Announcements.h"
#include "board/accessible/BoardInterface.h"
#include "board/accessible/HoleInterface.h"
#include "board/frmVelmora.h"
#include "platform/accessibility/ReaderNews.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace board::accessible {

BoardNarrator::BoardNarrator(frmVelmora* window)
        : QObject(window), window_(window), notice_(new QLabel(window->client()))
{
    notice_->setObjectName(QLatin1String(kNoticeName));
    notice_->hide();
    window->client()->installEventFilter(this);

    const KeyboardPlay* keyboard = window->keyboard();
    connect(keyboard, &KeyboardPlay::cursorMoved, this, &BoardNarrator::focusCursorHoleSoon);
    // A reader says nothing when the focus comes again to the hole that has
    // it: the first key and a pick-up are news.
    connect(keyboard, &KeyboardPlay::cursorShown, this, [this] { announce(cursorHoleName()); });
    connect(keyboard, &KeyboardPlay::pickUpChanged, this, [this] { announce(cursorHoleName()); });
    connect(keyboard, &KeyboardPlay::pickUpDropped, this, [this] {
        putDown_ = true;
        rereadHole_ = true;
        sayNewsSoon();
    });
    connect(keyboard, &KeyboardPlay::jumpRefused, this, [this](std::int16_t source, Direction direction) {
        announce(refusedJumpText(source, direction, window_->occupancy()));
    });
    connect(keyboard, &KeyboardPlay::edgeReached, this,
            [this](std::int16_t point, Direction direction) { announce(edgeText(point, direction)); });
    connect(keyboard, &KeyboardPlay::nothingToPickUp, this,
            [this](std::int16_t point) { announce(nothingToPickUpText(point)); });
    connect(keyboard, &KeyboardPlay::nothingToUndo, this, [this] { announce(nothingToUndoText()); });
    connect(keyboard, &KeyboardPlay::nothingToRedo, this, [this] { announce(nothingToRedoText()); });

    connect(window, &frmVelmora::newGameStarted, this, [this] {
        announce(newGameText());
        // New-Game is chosen from the menu, and the focus that comes back
        // from it reads the hole, and with it the news.
        rereadHole_ = false;
        withTheFocus_ = true;
    });
    connect(window, &frmVelmora::moveMade, this,
            [this](MoveRecord move) { announceMove(jumpText(move, window_->marblesLeft()), moveText(move)); });
    connect(window, &frmVelmora::moveUndone, this, [this](MoveRecord move) {
        announce(undoText(move, window_->marblesLeft()));
        rereadHoleAfter(move);
    });
    connect(window, &frmVelmora::moveRedone, this, [this](MoveRecord move) {
        announceMove(redoText(move, window_->marblesLeft()), lastRedoText(move));
        rereadHoleAfter(move);
    });
}

bool BoardNarrator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        focusCursorHoleSoon();
    if (event->type() == QEvent::FocusOut) {
        readerFocus_ = kNoHole;
        // When the focus comes back, a reader reads the hole's description
        // with its name: news already told would be told again.
        toldAt_ = kNoHole;
    }
    return QObject::eventFilter(watched, event);
}

QString BoardNarrator::newsAt(std::int16_t point) const
{
    return platform::kReaderNewsIsDescription && point == toldAt_ ? told_ : QString();
}

void BoardNarrator::announce(const QString& text)
{
    news_ << text;
    sayNewsSoon();
}

void BoardNarrator::sayNewsSoon()
{
    QTimer::singleShot(0, this, &BoardNarrator::sayNews);
}

void BoardNarrator::announceMove(const QString& news, const QString& newsBeforeTheEnd)
{
    const std::optional<QString> end = gameEndText(window_->occupancy());
    if (!end) {
        announce(news);
        return;
    }
    announce(newsBeforeTheEnd);
    announce(*end);
}

void BoardNarrator::rereadHoleAfter(MoveRecord move)
{
    const std::int16_t point = window_->cursor()->point();
    if (!window_->cursor()->isHidden() && (point == move.source || point == move.jumped() || point == move.target))
        rereadHole_ = true;
}

QString BoardNarrator::cursorHoleName() const
{
    return HoleInterface::nameOf(*window_, window_->cursor()->point());
}

void BoardNarrator::sayNews()
{
    if (news_.isEmpty() && !putDown_ && !rereadHole_)
        return;
    if (putDown_)
        news_ << putDownText();
    if (rereadHole_)
        news_ << cursorHoleName();
    told_ = news_.join(QStringLiteral(". "));
    notice_->setText(told_);
    news_.clear();
    putDown_ = false;
    rereadHole_ = false;
    // A reader speaks a description change of its own focus alone; a jump
    // has moved the cursor on already, the reader's focus follows it after
    // the news. With the focus elsewhere the news waits on the cursor's hole
    // for the focus to come back and read it.
    const bool withTheFocus = withTheFocus_ || readerFocus_ == kNoHole;
    withTheFocus_ = false;
    toldAt_ = withTheFocus ? window_->cursor()->point() : readerFocus_;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->client());
    platform::sayReaderNews(withTheFocus ? nullptr : board->child(BoardInterface::childIndexOf(toldAt_)),
                            QAccessible::queryAccessibleInterface(notice_));
}

void BoardNarrator::focusCursorHoleSoon()
{
    QTimer::singleShot(0, this, &BoardNarrator::focusCursorHole);
}

void BoardNarrator::focusCursorHole()
{
    QWidget* board = window_->client();
    if (!board->hasFocus())
        return;
    readerFocus_ = window_->cursor()->point();
    if (toldAt_ != readerFocus_)
        toldAt_ = kNoHole;
    QAccessibleEvent focus(board, QAccessible::Focus);
    focus.setChild(BoardInterface::childIndexOf(readerFocus_));
    QAccessible::updateAccessibility(&focus);
}

}
