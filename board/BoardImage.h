#pragma once

#include <QLabel>
#include <QPixmap>
#include <cstdint>

// One image of a control array of the board, indexed by point. Element 0 of
// each array is a hidden template, and the board's images are created from it
// so that they share its picture and drag behaviour. The board it lies on
// draws its picture (BoardView).
class BoardImage : public QLabel {
    Q_OBJECT
public:
    BoardImage(const QString& arrayName, std::int16_t index, QWidget* parent);

    std::int16_t index() const { return index_; }

    // A marble image: pressing it starts a drag that shows this picture.
    void setDragImage(const QPixmap& picture) { dragImage_ = picture; }
    const QPixmap& dragImage() const { return dragImage_; }

    // A new element of the same array, hidden, with this one's picture and
    // drag image.
    BoardImage* createElement(std::int16_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString arrayName_;
    std::int16_t index_;
    QPixmap dragImage_;
};
