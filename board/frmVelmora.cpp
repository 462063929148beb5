/*
 * Runs the game window: it builds the board and the menus and turns mouse, keyboard and menu input
 * into moves. A marble is on a point when its image there is not hidden, and occupancy() reads the
 * board from that. A drag hides its marble; the drop then either becomes a move through
 * applyMove() or shows the marble again. Moves are kept in intMoves, numbered from 1, and
 * intMoveNo is the last one standing, which undo lowers and redo raises. The signal for each
 * change goes out last, when board, count and menu items already agree.
 */
#include "board/frmVelmora.h"

#include "about/frmAbout.h"
#include "board/BoardImage.h"
#include "board/BoardView.h"
#include "board/BorderCircle.h"
#include "board/Instructions.h"
#include "board/KeyboardPlay.h"
#include "board/MarbleDrag.h"
#include "board/MenuBarStops.h"
#include "board/ModifierMask.h"
#include "board/MoveRule.h"
#include "board/PictureIcon.h"
#include "board/accessible/BoardNarrator.h"
#include "platform/files/ProgramFolder.h"
#include "platform/text/MenuBarTitles.h"
#include "platform/window/BoxTitleBar.h"
#include "platform/window/CentredPlacement.h"
#include "platform/window/ExposeAtMap.h"
#include "platform/window/KeyboardReturn.h"
#include "platform/window/OwnToolWindowFrame.h"
#include "platform/window/Twips.h"
#include "platform/window/WindowRegion.h"
#include "sound/SoundService.h"
#include "sound/modSound.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>

using board::kNoPoint;

namespace {

constexpr QColor kBackground{255, 255, 192};

// The window is sized twice: the region is cut from the first size, and the
// slightly larger second size leaves the disc 3 pixels short of the
// window's right and bottom edges.
constexpr int kRegionSizeTwips = 7000;
constexpr int kWindowSizeTwips = 7050;
constexpr QPoint kRegionTopLeft{20, 19};
constexpr QRect kBorderCircle{17, -19, 445, 445};
constexpr int kCounterSizeTwips = 255;

constexpr int kSpacerBlanksLeft = 70;
constexpr int kSpacerBlanksRight = 51;

QString dropCuePath()
{
    return platform::programFolder() + QStringLiteral("/Drop.wav");
}

}

// The order matters: the client comes before its children, the templates at index 0 before
// Form_Load() makes the board from them, and the menu items before NewGame() disables two of them.
// The narrator comes last, so it is not there to hear the newGameStarted() of the first game.
frmVelmora::frmVelmora()
{
    platform::dropWindowManagerFrame(this);
    platform::closeOnAltF4(this);
    platform::drawOnceAtMap(this);
    setWindowIcon(pictureIcon(QStringLiteral(":/marble.png")));

    client_ = new BoardView(this);
    client_->setObjectName(QStringLiteral("frmVelmoraClient"));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, kBackground);
    client_->setPalette(palette);
    client_->setAcceptDrops(true);
    // The board has the keyboard, for play without the mouse.
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->installEventFilter(this);

    shpBorder = new BorderCircle(client_);

    lblMarblesLeft = new QLabel(client_);
    lblMarblesLeft->setObjectName(QStringLiteral("lblMarblesLeft"));
    lblMarblesLeft->setText(QStringLiteral("32"));
    lblMarblesLeft->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMarblesLeft->setEnabled(false);
    lblMarblesLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblMarblesLeft->resize(platform::twipsToPixelsX(kCounterSizeTwips), platform::twipsToPixelsY(kCounterSizeTwips));

    // Element 0 is no point of the board but the hidden template for the other holes, so its
    // picture has to be set before createBoardImages() runs.
    imgHole[0] = new BoardImage(QStringLiteral("imgHole"), 0, client_);
    // Through an icon, which takes hole@2x.png on a dense screen; a plain
    // QPixmap would blur the 32-pixel ring out past the marble above it.
    imgHole[0]->setPixmap(
        pictureIcon(QStringLiteral(":/hole.png")).pixmap(QSize(board::kImageSize, board::kImageSize)));
    imgHole[0]->hide();
    imgMarble[0] = new BoardImage(QStringLiteral("imgMarble"), 0, client_);

    keyboard_ = new KeyboardPlay(this);
    marbleDrag_ = new MarbleDrag(client_);
    connect(marbleDrag_, &MarbleDrag::entered, this, &frmVelmora::routeDragEnter);
    connect(marbleDrag_, &MarbleDrag::dropped, this, &frmVelmora::routeDrop);
    connect(marbleDrag_, &MarbleDrag::finished, this, &frmVelmora::endMarbleDrag);
    buildMenuBar();
    Form_Load();
    client_->setFocus();
    new board::accessible::BoardNarrator(this);
}

// The enabled flags of the Undo and Redo items are more than looks: canUndo(), canRedo(),
// UndoMove() and RedoMove() go by them. The menu must therefore exist before the first NewGame().
void frmVelmora::buildMenuBar()
{
    menuBar_ = new QMenuBar(this);
    platform::setTitlesEvenly(menuBar_);

    a = menuBar_->addMenu(QString(kSpacerBlanksLeft, QLatin1Char(' ')));
    a->setObjectName(QStringLiteral("a"));
    a->menuAction()->setEnabled(false);

    //: The one menu's title; its access key opens the menu (Alt+G in English).
    mnuGame = menuBar_->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    const auto addItem = [this](const char* name, const QString& caption, void (frmVelmora::*handler)()) {
        QAction* item = mnuGame->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        // A null handler leaves the item unconnected, as Sound is: its check mark is read whenever
        // a cue is prepared or played.
        if (handler != nullptr)
            connect(item, &QAction::triggered, this, handler);
        return item;
    };
    mnuAbout = addItem("mnuAbout", tr("&About"), &frmVelmora::mnuAbout_Click);
    mnuInstructions = addItem("mnuInstructions", tr("&Instructions"), &frmVelmora::mnuInstructions_Click);
    mnuNewGame = addItem("mnuNewGame", tr("&New-Game"), &frmVelmora::mnuNewGame_Click);
    //: The blanks set the mouse's way of doing it apart from the command.
    mnuRedo = addItem("mnuRedo", tr("&Redo        (Shift+click)"), &frmVelmora::mnuRedo_Click);
    //: The blanks set the mouse's way of doing it apart from the command.
    mnuUndo = addItem("mnuUndo", tr("&Undo        (Ctrl+click)"), &frmVelmora::mnuUndo_Click);
    // A checkable item turns itself over when chosen: that is the whole of
    // the Sound command.
    //: A checked item: the drop sound of each move on or off.
    mnuSound = addItem("mnuSound", tr("&Sound"), nullptr);
    mnuSound->setCheckable(true);
    mnuSound->setChecked(true);
    mnuExit = addItem("mnuExit", tr("E&xit"), &frmVelmora::mnuExit_Click);

    b = menuBar_->addMenu(QString(kSpacerBlanksRight, QLatin1Char(' ')));
    b->setObjectName(QStringLiteral("b"));
    new MenuBarStops(menuBar_);
}

// Sizes the window, cuts its region, completes the marble template and starts the first game. The
// region has to be made between the two sizes, as its width and height are read back from the
// window while it still has the first. keepSize() may follow only when the second is set.
void frmVelmora::Form_Load()
{
    platform::setOuterWidthTwips(this, kRegionSizeTwips);
    platform::setOuterHeightTwips(this, kRegionSizeTwips);
    const int widthPixels = platform::twipsToPixelsX(platform::outerWidthTwips(this));
    const int heightPixels = platform::twipsToPixelsY(platform::outerHeightTwips(this));
    platform::setWindowRegion(
        this, platform::createEllipticRegion(kRegionTopLeft.x(), kRegionTopLeft.y(), widthPixels, heightPixels));
    platform::setOuterHeightTwips(this, kWindowSizeTwips);
    platform::setOuterWidthTwips(this, kWindowSizeTwips);
    platform::keepSize(this);

    shpBorder->setGeometry(kBorderCircle);

    BoardImage* marbleTemplate = imgMarble[0];
    marbleTemplate->hide();
    // The window's icon, set in the constructor, is the marble's picture on the board and in the
    // drag alike. The template needs it before createBoardImages() makes the marbles.
    const QPixmap marblePicture = windowIcon().pixmap(QSize(board::kImageSize, board::kImageSize));
    marbleTemplate->setPixmap(marblePicture);
    marbleTemplate->setDragImage(marblePicture);

    createBoardImages();
    NewGame();
    platform::centreOnScreen(this);
    platform::keepOutOfTaskbar(this);
}

// Points that isBoardPoint() refuses get no images, which is why the loops over points ask it
// before they touch a marble.
void frmVelmora::createBoardImages()
{
    for (std::int16_t point = 1; point < board::kPointCount; ++point) {
        if (!board::isBoardPoint(point))
            continue;
        // The hole goes first so that its marble lies above it, for drawing
        // and for the pointer alike.
        BoardImage* hole = imgHole[0]->createElement(point);
        BoardImage* marble = imgMarble[0]->createElement(point);
        hole->move(board::imageTopLeft(point));
        marble->move(board::imageTopLeft(point));
        hole->installEventFilter(this);
        marble->installEventFilter(this);
        // Only the hole is shown here; NewGame() decides which marbles are seen.
        hole->show();
        imgHole[static_cast<std::size_t>(point)] = hole;
        imgMarble[static_cast<std::size_t>(point)] = marble;
    }
    // The count sits inside an empty ring and lets the pointer through to it.
    lblMarblesLeft->raise();
}

// Fills every point of the board but the centre, which takes the counter, and forgets all moves,
// so that neither undo nor redo can reach back into the game before.
void frmVelmora::NewGame()
{
    for (std::int16_t point = 1; point < board::kPointCount; ++point) {
        if (board::isBoardPoint(point))
            setMarbleVisible(point, point != board::kCentre);
    }
    intMoves.clear();
    // With no index left, a later endMarbleDrag() puts nothing back into the new game.
    intDragIndex = kNoPoint;
    // Zero means that no move stands; the first one is written at 1.
    intMoveNo = 0;
    intMarblesLeft = board::kMarbleCount;
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);
    showMarblesLeft();
    placeCounterAt(board::kCentre);
    emit newGameStarted();
}

// Takes back the move at intMoveNo but leaves its record in place for RedoMove(). After two moves
// the number is 2: the first undo reverses record 2 and leaves 1, with Undo still enabled; the
// second reverses record 1, leaves 0 and disables it.
void frmVelmora::UndoMove()
{
    // Form_MouseDown() calls without asking first, so the check has to be here.
    if (!mnuUndo->isEnabled())
        return;
    playDropCue();
    ++intMarblesLeft;
    showMarblesLeft();
    const board::MoveRecord move = intMoves.record(intMoveNo);
    setMarbleVisible(move.source, true);
    setMarbleVisible(move.jumped(), true);
    // The counter belongs in an empty hole: after an undo that is the move's target, after a move
    // or redo the point jumped over.
    placeCounterAt(move.target);
    setMarbleVisible(move.target, false);
    --intMoveNo;
    if (intMoveNo == 0)
        mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(true);
    emit moveUndone(move);
}

// Plays the move after intMoveNo again, so the number is raised before the record is read. With
// three moves recorded and one standing, it replays record 2 and finds record 3 filled, so Redo
// stays enabled; the next call replays 3, finds 4 empty and disables it.
void frmVelmora::RedoMove()
{
    if (!mnuRedo->isEnabled())
        return;
    playDropCue();
    --intMarblesLeft;
    showMarblesLeft();
    ++intMoveNo;
    const board::MoveRecord move = intMoves.record(intMoveNo);
    setMarbleVisible(move.source, false);
    setMarbleVisible(move.jumped(), false);
    setMarbleVisible(move.target, true);
    placeCounterAt(move.jumped());
    // applyMove() writes an empty record behind each new move, and that mark ends the moves that
    // can be redone.
    if (intMoves.record(static_cast<std::int16_t>(intMoveNo + 1)).isEmpty())
        mnuRedo->setEnabled(false);
    mnuUndo->setEnabled(true);
    emit moveRedone(move);
}

// From here on occupancy() gives the marble's point as empty; intDragIndex remembers where the
// marble belongs until the drag is settled.
void frmVelmora::imgMarble_DragOver(BoardImage* source)
{
    source->hide();
    intDragIndex = source->index();
}

void frmVelmora::imgMarble_DragDrop(BoardImage* source)
{
    putMarbleBack(source);
}

void frmVelmora::Form_DragDrop(BoardImage* source)
{
    putMarbleBack(source);
}

// The index is cleared before the move is tried, so endMarbleDrag() has nothing to put back
// whatever the outcome. A refused move shows the marble again at its old point.
void frmVelmora::imgHole_DragDrop(std::int16_t index, BoardImage* source)
{
    intDragIndex = kNoPoint;
    if (!applyMove(source->index(), index))
        source->show();
}

bool frmVelmora::canUndo() const
{
    return mnuUndo->isEnabled();
}

bool frmVelmora::canRedo() const
{
    return mnuRedo->isEnabled();
}

const KeyboardCursor* frmVelmora::cursor() const
{
    return keyboard_->cursor();
}

// Plays a new move, or returns false and changes nothing when jumpedPoint() finds no jump. When
// the move comes from a drop, the marble at from is already hidden, so the occupancy passed on
// shows that point empty.
bool frmVelmora::applyMove(std::int16_t from, std::int16_t target)
{
    const std::optional<std::int16_t> jumped = board::jumpedPoint(from, target, occupancy());
    if (!jumped)
        return false;
    playDropCue();
    placeCounterAt(*jumped);
    mnuUndo->setEnabled(true);
    mnuRedo->setEnabled(false);
    ++intMoveNo;
    intMoves.write(intMoveNo, {from, target});
    // Cuts off moves that were undone. With three moves recorded and two taken back, the new one
    // goes into slot 2 and slot 3 is emptied, so the old third move cannot be redone on a board it
    // does not fit.
    intMoves.write(static_cast<std::int16_t>(intMoveNo + 1), {});
    setMarbleVisible(from, false);
    setMarbleVisible(*jumped, false);
    setMarbleVisible(target, true);
    --intMarblesLeft;
    showMarblesLeft();
    emit moveMade({from, target});
    return true;
}

// The mask is compared as a whole, not bit by bit, so further modifiers held along with Shift or
// Ctrl match neither. The button is not asked: a right press acts as a left one does.
void frmVelmora::Form_MouseDown(Qt::MouseButton, std::int16_t shift, int, int)
{
    if (shift == board::kShiftMask)
        RedoMove();
    if (shift == board::kCtrlMask)
        UndoMove();
}

void frmVelmora::imgHole_MouseDown(std::int16_t, Qt::MouseButton button, std::int16_t shift, int x, int y)
{
    Form_MouseDown(button, shift, x, y);
}

void frmVelmora::mnuAbout_Click()
{
    frmAbout::ShowAboutForm(QStringLiteral("Velmora"),
                            windowIcon().pixmap(QSize(board::kImageSize, board::kImageSize)));
}

void frmVelmora::mnuInstructions_Click()
{
    QMessageBox box(QMessageBox::Information, board::instructionsTitle(), board::instructionsText(), QMessageBox::Ok,
                    this);
    // The box must be fitted out before exec(), which returns only when the box is closed.
    platform::frameBoxWhereNeeded(&box);
    platform::centreOverOwner(&box);
    platform::closeOnAltF4(&box);
    platform::returnKeyboardOnClose(&box);
    box.exec();
}

void frmVelmora::mnuNewGame_Click()
{
    NewGame();
}

void frmVelmora::mnuRedo_Click()
{
    RedoMove();
}

void frmVelmora::mnuUndo_Click()
{
    UndoMove();
}

void frmVelmora::mnuExit_Click()
{
    // Goes through closeEvent(), so Exit sends unloaded() like any other way of closing the
    // window.
    close();
}

board::Occupancy frmVelmora::occupancy() const
{
    board::Occupancy occupied;
    for (std::int16_t point = 1; point < board::kPointCount; ++point) {
        // isHidden() asks for the marble's own flag. isVisible() would be false for every marble
        // while the window itself is not shown, and the board would seem empty.
        if (board::isBoardPoint(point) && !marbleImage(point)->isHidden())
            occupied.set(static_cast<std::size_t>(point));
    }
    return occupied;
}

// Gets the events of the client and of each hole and marble image before they do. True ends an
// event here; whatever is not dealt with goes on to QWidget. Keys count only when they are sent to
// the client.
bool frmVelmora::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // giving it to a shortcut, so keyDelivered() gets to see it.
        if (watched == client_ && keyboard_->keyOffered(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    case QEvent::KeyPress:
        return (watched == client_ && keyboard_->keyDelivered(static_cast<QKeyEvent*>(event)))
            || QWidget::eventFilter(watched, event);
    // The marbles' drag is the program's own: a drag from elsewhere, another
    // program's or one that claims to carry a marble, is never taken.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: event->ignore(); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Any press hides the keyboard cursor, even one that does nothing else, such as a right
        // press on a marble.
        keyboard_->hideCursor();
        const auto* press = static_cast<QMouseEvent*>(event);
        const std::int16_t shift = board::modifierMask(press->modifiers());
        const QPoint at = press->position().toPoint();
        auto* image = qobject_cast<BoardImage*>(watched);
        // Every left press picks a marble up, the second one of a
        // double-click too.
        if (isMarbleImage(watched)) {
            if (press->button() == Qt::LeftButton)
                beginMarbleDrag(image, press->globalPosition().toPoint());
            // A press on a marble ends here whatever its button or modifiers, so Ctrl+click and
            // Shift+click undo and redo only on holes and the bare board.
            return true;
        }
        // Elsewhere the second press of a double-click is not a press of its
        // own: a quick Ctrl+ or Shift+double-click acts once.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (isHoleImage(watched))
            imgHole_MouseDown(image->index(), press->button(), shift, at.x(), at.y());
        else
            Form_MouseDown(press->button(), shift, at.x(), at.y());
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

// Entering a hole or the bare board changes nothing. Over another marble it is still the dragged
// one that is hidden, not the one beneath.
void frmVelmora::routeDragEnter(BoardImage* source, QWidget* onto)
{
    if (isMarbleImage(onto))
        imgMarble_DragOver(source);
}

// Only a drop on a hole can become a move; on a marble or anywhere else on the board the marble
// goes back where it came from.
void frmVelmora::routeDrop(BoardImage* source, QWidget* onto)
{
    if (isMarbleImage(onto))
        imgMarble_DragDrop(source);
    else if (isHoleImage(onto))
        imgHole_DragDrop(qobject_cast<BoardImage*>(onto)->index(), source);
    else
        Form_DragDrop(source);
}

void frmVelmora::beginMarbleDrag(BoardImage* marble, QPoint globalPointer)
{
    prepareDropCue();
    // The drag starts over the marble's own image: it lifts out of its hole.
    imgMarble_DragOver(marble);
    // The marble is hidden and its index noted before the drag starts, so that however it ends,
    // the handlers know which marble to settle.
    marbleDrag_->start(marble, globalPointer);
}

// After a drop there is nothing left to do, because each drop handler has already set the index to
// kNoPoint.
void frmVelmora::endMarbleDrag()
{
    // A drag that ended where nothing took the drop, outside the disc or
    // cancelled, puts its marble back at once, so that no later move or undo
    // can act on a point whose marble is only hidden.
    if (intDragIndex != kNoPoint)
        putMarbleBack(marbleImage(intDragIndex));
}

void frmVelmora::putMarbleBack(BoardImage* marble)
{
    intDragIndex = kNoPoint;
    marble->show();
}

void frmVelmora::placeCounterAt(std::int16_t point)
{
    lblMarblesLeft->move(board::counterTopLeft(point));
}

void frmVelmora::showMarblesLeft()
{
    lblMarblesLeft->setText(QString::number(intMarblesLeft));
}

void frmVelmora::prepareDropCue() const
{
    if (mnuSound->isChecked())
        sound::prepareForSound();
}

void frmVelmora::playDropCue() const
{
    if (mnuSound->isChecked())
        modSound::PlayWave(dropCuePath());
}

// Showing or hiding a marble changes the game itself, since occupancy() reads the images. The
// point must be one of the board's.
void frmVelmora::setMarbleVisible(std::int16_t point, bool visible)
{
    marbleImage(point)->setVisible(visible);
}

// The hole and the marble of a point have the same index, so the index only finds the candidate
// and the pointer comparison tells which of the two it is. The cast gives null for the client, for
// null and for other objects, and the answer is then false.
bool frmVelmora::isMarbleImage(QObject* object) const
{
    auto* image = qobject_cast<BoardImage*>(object);
    return image != nullptr && marbleImage(image->index()) == image;
}

bool frmVelmora::isHoleImage(QObject* object) const
{
    auto* image = qobject_cast<BoardImage*>(object);
    return image != nullptr && holeImage(image->index()) == image;
}

// The menu bar and the client get their places here at each new size, so both must exist before
// the window is first laid out.
void frmVelmora::resizeEvent(QResizeEvent* event)
{
    platform::layOutOwnFrame(this, menuBar_, client_);
    QWidget::resizeEvent(event);
}

// Closing is never refused; unloaded() then tells whoever listens that the window is going.
void frmVelmora::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit unloaded();
}
