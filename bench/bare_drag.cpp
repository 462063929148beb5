// The floor for the game's drag: a bare Qt window of the game's size whose
// one 32-pixel picture, pressed, starts a QDrag as the game's marbles did
// (private data, the picture as the drag image, a blank drag cursor, drops
// taken by the window), with nothing of the game in it.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

QPixmap marblePicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(1, 1, 30, 30);
    return picture;
}

class DragSource : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-bare-drag"), QByteArray("1"));
        QPixmap cursor(1, 1);
        cursor.fill(Qt::transparent);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->setPixmap(pixmap());
        drag->setHotSpot(QPoint(16, 16));
        drag->setDragCursor(cursor, Qt::MoveAction);
        hide();
        drag->exec(Qt::MoveAction);
        show();
    }
};

class DropWindow : public QWidget {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override { event->acceptProposedAction(); }
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DropWindow window;
    window.setAcceptDrops(true);
    window.resize(470, 470);
    DragSource source(&window);
    source.setPixmap(marblePicture());
    source.setGeometry(224, 94, 32, 32);
    window.show();
    return QApplication::exec();
}
