#pragma once

#include "board/BoardGeometry.h"
#include "board/MoveHistory.h"

#include <QWidget>
#include <array>
#include <cstdint>

class BoardImage;
class BorderCircle;
class KeyboardCursor;
class KeyboardPlay;
class MarbleDrag;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The main window: it holds the whole game. Which points hold a marble is
// which marble images are visible; whether undo and redo are possible, and
// whether the sound is on, are the states of their menu items.
class frmVelmora : public QWidget {
    Q_OBJECT
public:
    frmVelmora();

    // Puts the starting position and forgets the game's history.
    void NewGame();
    void UndoMove();
    void RedoMove();

    // Event handlers; the window routes its controls' events to them.
    void imgMarble_DragOver(BoardImage* source);
    void imgMarble_DragDrop(BoardImage* source);
    void Form_DragDrop(BoardImage* source);
    void imgHole_DragDrop(std::int16_t index, BoardImage* source);
    void Form_MouseDown(Qt::MouseButton button, std::int16_t shift, int x, int y);
    void imgHole_MouseDown(std::int16_t index, Qt::MouseButton button, std::int16_t shift, int x, int y);

    // The move rule, for a drop and for a jump from the keyboard alike:
    // makes the move when it is a jump and tells whether it was.
    bool applyMove(std::int16_t source, std::int16_t target);
    // A marble picked up, by mouse or key, will soon drop: its cue should not
    // wait for the sound player to load.
    void prepareDropCue() const;

    // The game state, for reading.
    std::int16_t dragIndex() const { return intDragIndex; }
    std::int16_t marblesLeft() const { return intMarblesLeft; }
    std::int16_t moveNo() const { return intMoveNo; }
    bool canUndo() const;
    bool canRedo() const;
    const board::MoveHistory& moves() const { return intMoves; }
    board::Occupancy occupancy() const;
    BoardImage* marbleImage(std::int16_t point) const { return imgMarble[static_cast<std::size_t>(point)]; }
    BoardImage* holeImage(std::int16_t point) const { return imgHole[static_cast<std::size_t>(point)]; }
    QLabel* counter() const { return lblMarblesLeft; }
    QWidget* client() const { return client_; }
    const KeyboardPlay* keyboard() const { return keyboard_; }
    const KeyboardCursor* cursor() const;

signals:
    // The window has been closed; the program ends with it.
    void unloaded();
    // What changed on the board, for a player who does not see it.
    void newGameStarted();
    void moveMade(board::MoveRecord move);
    void moveUndone(board::MoveRecord move);
    void moveRedone(board::MoveRecord move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void mnuAbout_Click();
    void mnuInstructions_Click();
    void mnuNewGame_Click();
    void mnuRedo_Click();
    void mnuUndo_Click();
    void mnuExit_Click();

    void Form_Load();
    void buildMenuBar();
    void createBoardImages();
    void beginMarbleDrag(BoardImage* marble, QPoint globalPointer);
    // The drag is over and its marble shows in its own hole again.
    void putMarbleBack(BoardImage* marble);
    void routeDragEnter(BoardImage* source, QWidget* onto);
    void routeDrop(BoardImage* source, QWidget* onto);
    void endMarbleDrag();
    void placeCounterAt(std::int16_t point);
    void showMarblesLeft();
    void playDropCue() const;
    void setMarbleVisible(std::int16_t point, bool visible);
    bool isMarbleImage(QObject* object) const;
    bool isHoleImage(QObject* object) const;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    BorderCircle* shpBorder = nullptr;
    QLabel* lblMarblesLeft = nullptr;
    KeyboardPlay* keyboard_ = nullptr;
    MarbleDrag* marbleDrag_ = nullptr;
    std::array<BoardImage*, board::kPointCount> imgHole{};
    std::array<BoardImage*, board::kPointCount> imgMarble{};

    QMenu* a = nullptr;
    QMenu* mnuGame = nullptr;
    QMenu* b = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuInstructions = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuSound = nullptr;
    QAction* mnuExit = nullptr;

    std::int16_t intDragIndex = 0;
    std::int16_t intMarblesLeft = 0;
    std::int16_t intMoveNo = 0;
    board::MoveHistory intMoves;
};
