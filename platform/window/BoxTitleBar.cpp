#include "platform/window/BoxTitleBar.h"

#include "platform/window/CompositorFrames.h"
#include "platform/window/OwnToolWindowFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

constexpr int kBorder = 1;
constexpr int kTitlePadding = 6;

// The box's ground, drawn under its contents: the bar with the title across
// the top and a thin border all round. It follows the box's size and title.
class OwnFrame : public QWidget {
public:
    explicit OwnFrame(QWidget* box) : QWidget(box), close_(new QToolButton(this))
    {
        setObjectName(QStringLiteral("ownTitleBar"));
        close_->setObjectName(QStringLiteral("ownCloseButton"));
        //: The close button of a box's title bar, as a screen reader names it.
        close_->setAccessibleName(QCoreApplication::translate("BoxTitleBar", "Close"));
        close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
        close_->setAutoRaise(true);
        // The box's own controls keep the keyboard, as with a window system's frame.
        close_->setFocusPolicy(Qt::NoFocus);
        connect(close_, &QToolButton::clicked, box, &QWidget::close);
        box->installEventFilter(this);
        lower();
    }

    int barHeight() const { return std::max(fontMetrics().height(), close_->sizeHint().height()) + 2 * kTitlePadding; }

    void fitBox()
    {
        setGeometry(parentWidget()->rect());
        const QSize button = close_->sizeHint();
        close_->setGeometry(width() - kBorder - kTitlePadding / 2 - button.width(),
                            kBorder + (barHeight() - button.height()) / 2, button.width(), button.height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                fitBox();
            else if (event->type() == QEvent::WindowTitleChange)
                update();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect bar(0, 0, width(), kBorder + barHeight() + kBorder);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.fillRect(bar, palette().color(QPalette::Window).darker(112));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawLine(bar.bottomLeft(), bar.bottomRight());
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::WindowText));
        const int buttonSpace = close_->width() + kTitlePadding;
        painter.drawText(bar.adjusted(buttonSpace, kBorder, -buttonSpace, -kBorder),
                         Qt::AlignCenter | Qt::TextSingleLine, parentWidget()->windowTitle());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && event->position().y() < kBorder + barHeight() + kBorder
            && parentWidget()->windowHandle() != nullptr)
            parentWidget()->windowHandle()->startSystemMove();
    }

private:
    QToolButton* close_;
};

}

void frameBoxWhereNeeded(QWidget* box)
{
    if (windowSystemFramesWindows())
        offerOnlyClose(box);
    else
        drawOwnTitleBar(box);
}

void drawOwnTitleBar(QWidget* box)
{
    box->setWindowFlag(Qt::FramelessWindowHint);
    const QObjectList contents = box->children();
    auto* frame = new OwnFrame(box);
    const QMargins margins(kBorder, kBorder + frame->barHeight() + kBorder, kBorder, kBorder);
    if (box->layout() != nullptr) {
        // A laid-out box, a message box, sizes itself to its contents and margins.
        box->setContentsMargins(box->contentsMargins() + margins);
    } else {
        // A box of controls placed by hand, at a fixed size: the controls move
        // down, and the box grows by the bar and the border.
        for (QObject* child : contents)
            if (auto* control = qobject_cast<QWidget*>(child); control != nullptr && !control->isWindow())
                control->move(control->pos() + QPoint(margins.left(), margins.top()));
        box->setFixedSize(box->size().grownBy(margins));
    }
    frame->fitBox();
}

}
