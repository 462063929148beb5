#include "platform/window/BoxTitleBar.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QWidget* ownBar(const QWidget& box)
{
    return box.findChild<QWidget*>(QStringLiteral("ownTitleBar"));
}

QToolButton* ownCloseButton(const QWidget& box)
{
    return box.findChild<QToolButton*>(QStringLiteral("ownCloseButton"));
}

// Whether the box came on the screen.
bool showWithOwnTitleBar(QMessageBox& box)
{
    platform::drawOwnTitleBar(&box);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

// Pixels of the bar's middle third drawn in the text's colour.
int titlePixels(const QWidget& box)
{
    const QImage bar = ownBar(box)->grab().toImage();
    const QRgb text = box.palette().color(QPalette::WindowText).rgb();
    const int bottom = ownCloseButton(box)->geometry().bottom();
    int count = 0;
    for (int y = 0; y <= bottom; ++y)
        for (int x = bar.width() / 3; x < 2 * bar.width() / 3; ++x)
            count += bar.pixel(x, y) == text;
    return count;
}

}

class BoxTitleBarTest : public QObject {
    Q_OBJECT
private slots:
    void leftToTheWindowSystemOffWayland();
    void handPlacedBoxGrowsByTheBar();
    void laidOutBoxKeepsItsContentsBelowTheBar();
    void closeButtonClosesTheBox();
    void barShowsTheTitle();
};

// X11, Windows and here the offscreen platform frame boxes themselves.
void BoxTitleBarTest::leftToTheWindowSystemOffWayland()
{
    QDialog box(nullptr, Qt::Dialog);
    box.setFixedSize(200, 100);
    platform::frameBoxWhereNeeded(&box);
    QCOMPARE(ownBar(box), nullptr);
    QCOMPARE(box.size(), QSize(200, 100));
    QVERIFY(!box.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void BoxTitleBarTest::handPlacedBoxGrowsByTheBar()
{
    QDialog box(nullptr, Qt::Dialog);
    box.setFixedSize(200, 100);
    auto* label = new QLabel(QStringLiteral("text"), &box);
    label->setGeometry(10, 20, 50, 15);
    platform::drawOwnTitleBar(&box);

    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(ownBar(box) != nullptr);
    const int below = label->y() - 20;
    QVERIFY2(label->y() > ownCloseButton(box)->geometry().bottom(), qPrintable(QString::number(label->y())));
    QCOMPARE(label->x(), 11);
    // The bar and the border on three sides; the size stays fixed.
    QCOMPARE(box.size(), QSize(202, 100 + below + 1));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(ownBar(box)->geometry(), box.rect());
}

void BoxTitleBarTest::laidOutBoxKeepsItsContentsBelowTheBar()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Rules"), QStringLiteral("Remove as many marbles."),
                    QMessageBox::Ok);
    QVERIFY(showWithOwnTitleBar(box));

    QCOMPARE(ownBar(box)->geometry(), box.rect());
    const int barBottom = ownCloseButton(box)->geometry().bottom();
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text != nullptr);
    QVERIFY2(text->geometry().top() > barBottom, qPrintable(QString::number(text->geometry().top())));
    QVERIFY(box.button(QMessageBox::Ok)->geometry().bottom() < box.height() - 1);
    // The box's own controls keep the keyboard.
    QVERIFY(!ownCloseButton(box)->hasFocus());
    QCOMPARE(ownCloseButton(box)->focusPolicy(), Qt::NoFocus);
}

// As a window system's close button: the box is closed as Escape closes it,
// through its own way out.
void BoxTitleBarTest::closeButtonClosesTheBox()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Rules"), QStringLiteral("Remove as many marbles."),
                    QMessageBox::Ok);
    QVERIFY(showWithOwnTitleBar(box));
    QTest::mouseClick(ownCloseButton(box), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.clickedButton(), box.button(QMessageBox::Ok));
}

void BoxTitleBarTest::barShowsTheTitle()
{
    QDialog box(nullptr, Qt::Dialog);
    box.setFixedSize(300, 100);
    platform::drawOwnTitleBar(&box);
    QCOMPARE(titlePixels(box), 0);
    // Titles are often given once the box is made.
    box.setWindowTitle(QStringLiteral("Velmora"));
    QVERIFY(titlePixels(box) > 20);
}

QTEST_MAIN(BoxTitleBarTest)
#include "tst_box_title_bar.moc"
