/*
 * Opens the real About box once or more in each test and checks it from outside through its object
 * names, palette, pixels, focus and accessibility tree. ShowAboutForm blocks until the box closes,
 * so whileAboutBoxShown queues the test's checks on the event loop first, and they run inside that
 * blocking call. Between tests the shell is swapped for a recorder that fills two lists; the link
 * tests compare those lists with the address they expect. Most tests take their rows from the
 * function of the same name ending in _data, and results needed after the box has gone are
 * captured in outer variables.
 */
#include "about/frmAbout.h"
#include "board/accessible/AccessibleFactory.h"
#include "platform/shell/Shell.h"
#include "platform/text/DialogFont.h"
#include "platform/window/Twips.h"
#include "version.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Runs inspect on the About box while ShowAboutForm holds it open, closes it
// if inspect left it open, and returns once ShowAboutForm has returned.
void whileAboutBoxShown(const std::function<void(QDialog* box)>& inspect,
                        const QString& title = QStringLiteral("Velmora"),
                        const std::optional<QPixmap>& icon = std::nullopt)
{
    // The timer has to be queued before ShowAboutForm is called, as nothing after that call runs
    // until the box is closed. A zero timer fires as soon as the box's own event loop turns.
    // Capturing by reference works because this function is still waiting below at that moment.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspect(box);
        // A failed QVERIFY or QCOMPARE in inspect returns from inspect alone, so this line is
        // still reached and the box cannot keep the test waiting. The check spares a box that
        // inspect has already closed, as closingKeys does.
        if (box->isVisible())
            box->done(QDialog::Accepted);
    });
    frmAbout::ShowAboutForm(title, icon);
}

// Finds a child by both type and object name, so a control of another type under the right name
// gives null as well. The warning names the control, which the caller's failed check would not do.
template <typename Control = QWidget>
Control* control(QDialog* box, const QString& name)
{
    auto* found = box->findChild<Control*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Reads the colour from the palette role a QLabel draws its text in, so a link's blue or red can
// be told without looking for it among antialiased pixels.
QColor textColour(const QWidget* label)
{
    return label->palette().color(QPalette::WindowText);
}

// A new QPixmap has undefined contents, so it is filled to give the icon test something definite
// to compare. Its 32 by 32 pixels match the size of imgIcon in geometry_data.
QPixmap filledPixmap()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::darkCyan);
    return picture;
}

}

// Qt Test calls the private slots by name: initTestCase once, init and cleanup around every data
// row, and a slot ending in _data before the test it feeds. Renaming one of a pair without the
// other leaves the test without its rows.
class tst_About : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleAndCaption_data();
    void titleAndCaption();
    void fixedTexts_data();
    void fixedTexts();
    void geometry_data();
    void geometry();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void dialogFrame();
    void centredOverTheMainWindow_data();
    void centredOverTheMainWindow();
    void colours_data();
    void colours();
    void etchedSeparator_data();
    void etchedSeparator();
    void linkLook_data();
    void linkLook();
    void linkPress_data();
    void linkPress();
    void linkToAScreenReader_data();
    void linkToAScreenReader();
    void icon_data();
    void icon();
    void iconNotKeptForNextCall();
    void focusStartsOnOkAndTabReachesTheLinks_data();
    void focusStartsOnOkAndTabReachesTheLinks();
    void linkKeys_data();
    void linkKeys();
    void linkKeyHeldBackByAScreenReaderOpensOnce();
    void linkKeyAfterTheReadersModifierWaitsForTheReader_data();
    void linkKeyAfterTheReadersModifierWaitsForTheReader();
    void focusFrameOnlyForTheKeyboard_data();
    void focusFrameOnlyForTheKeyboard();
    void oneFocusToAScreenReader();
    void closingKeys_data();
    void closingKeys();

private:
    // The two lists run in parallel: the entries at one index come from the same call to the
    // shell. They hold the calls of the current data row only, since init empties them.
    QStringList operations_;
    QStringList files_;
};

void tst_About::initTestCase()
{
    // Both calls are made once, before the first box is built, so that every box in the run is
    // created under the same font and accessibility set-up.
    platform::useDialogFontAsDefault();
    board::accessible::installAccessibleFactory();
}

void tst_About::init()
{
    // Every test sees what the box asks of the shell, and no browser opens.
    operations_.clear();
    files_.clear();
    // The recorder keeps a pointer to this object and appends to both lists in one go, which is
    // what keeps their indexes in step.
    platform::replaceShellForTesting([this](const QString& operation, const QString& file) {
        operations_ << operation;
        files_ << file;
    });
}

void tst_About::cleanup()
{
    // Takes the recorder out again after each row, so that no function holding this object stays
    // installed once the row is over.
    platform::replaceShellForTesting({});
}

void tst_About::titleAndCaption_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleLine");

    QTest::newRow("program") << "Velmora"
                             << "Velmora Version 1.0.1";
    // A %1 inside the title would be swallowed if the line were completed by a later arg() call on
    // text that already holds the title.
    QTest::newRow("placeholders and markup shown as typed") << "<b>%1 100%</b>"
                                                            << "<b>%1 100%</b> Version 1.0.1";
    // The separating space belongs to the version part, so an empty title still leaves a line that
    // starts with a space.
    QTest::newRow("empty") << ""
                           << " Version 1.0.1";
}

void tst_About::titleAndCaption()
{
    QFETCH(QString, title);
    QFETCH(QString, titleLine);

    whileAboutBoxShown(
        [&](QDialog* box) {
            QCOMPARE(control<QLabel>(box, "lblTitle")->text(), titleLine);
            // The caption is the bare title; the version is added to the label alone.
            QCOMPARE(box->windowTitle(), title);
        },
        title);
}

void tst_About::fixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("copyright") << "lblCopyright" << QString::fromUtf8(version::kCopyright);
    QTest::newRow("distribute") << "lblDistribute"
                                << "";
    QTest::newRow("info") << "lblInfo"
                          << "For further information:";
    QTest::newRow("web address") << "lblWww" << QString::fromUtf8(version::kWebAddress);
    QTest::newRow("comments") << "lblComments"
                              << "Send questions and comments to:";
    QTest::newRow("bare e-mail address") << "lblSmtp" << QString::fromUtf8(version::kEmailAddress);
    QTest::newRow("button") << "cmdOK"
                            << "OK";
}

void tst_About::fixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* widget = control(box, name);
        QVERIFY(widget);
        // Labels and the button share no text() in QWidget, but both have a "text" property, so
        // one line serves all the rows.
        QCOMPARE(widget->property("text").toString(), text);
    });
}

void tst_About::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("imgIcon") << "imgIcon" << QRect(8, 8, 32, 32);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(54, 8, 184, 16);
    QTest::newRow("lblCopyright") << "lblCopyright" << QRect(54, 32, 184, 15);
    QTest::newRow("lblDistribute") << "lblDistribute" << QRect(56, 48, 184, 17);
    // The separator is two widgets stacked without a gap: the shadow takes row 71 and the light
    // line rows 72 and 73. Both start at column 54 and are 176 wide, so their last column is 54 +
    // 176 - 1 = 229. etchedSeparator_data repeats these edges as single pixels and must change
    // with them.
    QTest::newRow("Line1 shadow") << "Line1_1" << QRect(54, 71, 176, 1);
    QTest::newRow("Line1 light") << "Line1_0" << QRect(54, 72, 176, 2);
    QTest::newRow("lblInfo") << "lblInfo" << QRect(56, 80, 184, 17);
    QTest::newRow("lblWww") << "lblWww" << QRect(56, 96, 155, 17);
    QTest::newRow("lblComments") << "lblComments" << QRect(56, 120, 184, 17);
    QTest::newRow("lblSmtp") << "lblSmtp" << QRect(56, 136, 130, 17);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(80, 165, 84, 23);
}

void tst_About::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // The expected rectangles hold at 15 twips to a pixel, which is 1440 twips to the inch at 96
    // dots per inch. A width of 184 pixels is then 2760 twips. On a display with another scale the
    // test stops here, rather than at a puzzling rectangle.
    QCOMPARE(platform::twipsPerPixelX(), 15);
    QCOMPARE(platform::twipsPerPixelY(), 15);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* widget = control(box, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
    });
}

void tst_About::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("name");

    for (const char* name : {"lblTitle", "lblCopyright", "lblInfo", "lblWww", "lblComments", "lblSmtp"})
        QTest::newRow(name) << name;
}

void tst_About::textsFitTheirLabels()
{
    QFETCH(QString, name);

    // The labels do not wrap, so a longer text would be cut off.
    whileAboutBoxShown([&](QDialog* box) {
        auto* label = control<QLabel>(box, name);
        QVERIFY(label);
        // Measured in the label's own font and as a single line, the way an unwrapped label draws
        // it. A text exactly as wide or as high as its label still passes.
        const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(text.width() <= label->width() && text.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 x %2 pixels of text").arg(text.width()).arg(text.height())));
    });
}

void tst_About::dialogFrame()
{
    whileAboutBoxShown([](QDialog* box) {
        QCOMPARE(box->size(), QSize(249, 197));
        // Equal minimum and maximum sizes are what stop the box from being resized; the window
        // flag below is only a hint to the window system.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->windowType(), Qt::Dialog);
        QVERIFY(box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(box->isModal());
    });
}

void tst_About::centredOverTheMainWindow_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("the active window") << true;
    // As where the window manager never gave the game the keyboard.
    QTest::newRow("no window active") << false;
}

void tst_About::centredOverTheMainWindow()
{
    QFETCH(bool, active);
    QWidget mainWindow;
    mainWindow.setGeometry(120, 60, 420, 380);
    mainWindow.show();
    // The window must have become active before the second row takes that away again; an
    // activation still on its way could otherwise arrive later and undo it.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    if (!active)
        QApplication::setActiveWindow(nullptr);
    // Confirms that the row's starting condition was really reached, so the checks below cannot
    // pass for the wrong case.
    QCOMPARE(QApplication::activeWindow() != nullptr, active);

    whileAboutBoxShown([&](QDialog* box) {
        // Owned by the main window, so the window system keeps it off the
        // taskbar and above its owner.
        QCOMPARE(box->parentWidget(), &mainWindow);
        QCOMPARE(box->windowHandle()->transientParent(), mainWindow.windowHandle());
        // Half a pixel either way, as the odd and even sizes round.
        const QPointF offCentre = QRectF(box->frameGeometry()).center() - QRectF(mainWindow.frameGeometry()).center();
        // Leaving frames aside, 420 - 249 = 171 pixels are left over in width, 85.5 on each side,
        // so a whole-pixel position is 0.5 off. The height does the same with 380 - 197 = 183. The
        // centres are taken from QRectF because QRect::center would round them first.
        QVERIFY2(qAbs(offCentre.x()) <= 0.5 && qAbs(offCentre.y()) <= 0.5,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    });
}

void tst_About::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("title") << "lblTitle" << QColor(Qt::black);
    QTest::newRow("web link") << "lblWww" << kBlue;
    QTest::newRow("e-mail link") << "lblSmtp" << kBlue;
}

void tst_About::colours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* label = control(box, name);
        QVERIFY(label);
        QCOMPARE(textColour(label), colour);
    });
}

void tst_About::etchedSeparator_data()
{
    // An invalid colour stands for the dialog's own background.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // The points are in the dialog's coordinates and lie on and just beyond each edge of the two
    // lines, so a shift of one pixel in any direction fails a row.
    QTest::newRow("above") << QPoint(140, 70) << QColor();
    QTest::newRow("shadow") << QPoint(140, 71) << QColor(128, 128, 128);
    QTest::newRow("light, first row") << QPoint(140, 72) << QColor(Qt::white);
    QTest::newRow("light, second row") << QPoint(140, 73) << QColor(Qt::white);
    QTest::newRow("below") << QPoint(140, 74) << QColor();
    QTest::newRow("left end") << QPoint(54, 71) << QColor(128, 128, 128);
    QTest::newRow("before the left end") << QPoint(53, 72) << QColor();
    // Column 229 is the last one drawn, 54 + 176 - 1, so 230 in the next row must already show the
    // background.
    QTest::newRow("right end") << QPoint(229, 72) << QColor(Qt::white);
    QTest::newRow("past the right end") << QPoint(230, 71) << QColor();
}

void tst_About::etchedSeparator()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    whileAboutBoxShown([&](QDialog* box) {
        const QColor expected = colour.isValid() ? colour : box->palette().color(QPalette::Window);
        // grab() draws the box and its children into a pixmap, so this tests what is painted and
        // not only the properties. The point is used as an image pixel directly, which fits a
        // device pixel ratio of 1.
        QCOMPARE(box->grab().toImage().pixelColor(pixel), expected);
    });
}

void tst_About::linkLook_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("web link") << "lblWww";
    QTest::newRow("e-mail link") << "lblSmtp";
}

void tst_About::linkLook()
{
    QFETCH(QString, name);

    whileAboutBoxShown([&](QDialog* box) {
        auto* link = control<QLabel>(box, name);
        QVERIFY(link);
        QCOMPARE(link->font().family(), platform::dialogFont().family());
        // At 96 dots per inch 8.25 points are exactly 11 pixels. The value has an exact binary
        // form, so comparing the floating-point size is sound.
        QCOMPARE(link->font().pointSizeF(), 8.25);
        QVERIFY(link->font().underline());
        QVERIFY(link->alignment().testFlag(Qt::AlignLeft));
        QVERIFY(!link->wordWrap());
        QVERIFY(!link->autoFillBackground());
        // The links keep the ordinary arrow; a pointing hand would fail here.
        QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    });
}

void tst_About::linkPress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOverLink");
    QTest::addColumn<bool>("doubleClicked");
    QTest::addColumn<QStringList>("opened");

    const QString web = QString::fromUtf8(version::kWebAddress);
    // The label shows the bare address, as fixedTexts checks, while the shell is given it with
    // mailto: in front.
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(version::kEmailAddress);

    QTest::newRow("web page clicked") << "lblWww" << Qt::LeftButton << true << false << QStringList{web};
    QTest::newRow("e-mail clicked") << "lblSmtp" << Qt::LeftButton << true << false << QStringList{mail};
    // A double click delivers two presses and two releases but must open the page once, so the
    // expected list has one entry, as for a single click.
    QTest::newRow("web page double-clicked") << "lblWww" << Qt::LeftButton << true << true << QStringList{web};
    QTest::newRow("e-mail double-clicked") << "lblSmtp" << Qt::LeftButton << true << true << QStringList{mail};
    // The other buttons turn the link red while held, just as the left one does, but open nothing
    // on release.
    QTest::newRow("web page, right button") << "lblWww" << Qt::RightButton << true << false << QStringList{};
    QTest::newRow("e-mail, middle button") << "lblSmtp" << Qt::MiddleButton << true << false << QStringList{};
    QTest::newRow("web page, released off it") << "lblWww" << Qt::LeftButton << false << false << QStringList{};
    QTest::newRow("e-mail, released off it") << "lblSmtp" << Qt::LeftButton << false << false << QStringList{};
}

void tst_About::linkPress()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOverLink);
    QFETCH(bool, doubleClicked);
    QFETCH(QStringList, opened);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* link = control(box, name);
        QVERIFY(link);
        QTest::mousePress(link, button, {}, QPoint(5, 5));
        // The press only changes the colour, whichever button it is; the shell is not called until
        // the release, which is why the recorded list must still be empty.
        QCOMPARE(textColour(link), kRed);
        QVERIFY(files_.isEmpty());

        // Both points keep the height of the press. The first is one pixel along from it and still
        // inside; the second is 4 pixels past the right edge, so x is 159 for lblWww with its
        // width of 155.
        const QPoint release = releasedOverLink ? QPoint(6, 5) : QPoint(link->width() + 4, 5);
        QTest::mouseRelease(link, button, {}, release);
        // The second press as the window system gives it, and its release.
        if (doubleClicked) {
            QTest::mouseDClick(link, button, {}, release);
            QTest::mouseRelease(link, button, {}, release);
        }
        QCOMPARE(textColour(link), kBlue);
        QCOMPARE(files_, opened);
        // Builds one "Open" for each address expected, and an empty list where nothing should
        // open, so a stray call fails in either list.
        QCOMPARE(operations_, QStringList(opened.size(), QStringLiteral("Open")));
    });
}

void tst_About::linkToAScreenReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opened");
    QTest::newRow("web page") << "lblWww" << QString::fromUtf8(version::kWebAddress);
    QTest::newRow("e-mail") << "lblSmtp" << QStringLiteral("mailto:") + QString::fromUtf8(version::kEmailAddress);
}

// A link, named by the text it shows, that a screen reader's press opens
// as a click does.
void tst_About::linkToAScreenReader()
{
    QFETCH(QString, name);
    QFETCH(QString, opened);
    whileAboutBoxShown([&](QDialog* box) {
        auto* link = control<QLabel>(box, name);
        QVERIFY(link);
        // Qt's accessibility cache owns the interface, so it is used here without being deleted.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::Link);
        QCOMPARE(reader->text(QAccessible::Name), link->text());
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // No mouse or key event is sent, so the address can only have come through the accessible
        // action. It must be recorded by the time the call returns.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(files_, QStringList{opened});
    });
}

void tst_About::icon_data()
{
    QTest::addColumn<bool>("given");

    QTest::newRow("without icon") << false;
    QTest::newRow("with icon") << true;
}

void tst_About::icon()
{
    QFETCH(bool, given);
    const std::optional<QPixmap> picture = given ? std::optional(filledPixmap()) : std::nullopt;

    whileAboutBoxShown(
        [&](QDialog* box) {
            auto* image = control<QLabel>(box, "imgIcon");
            QVERIFY(image);
            // QPixmap has no equality operator, so the two pictures are compared as images.
            if (given)
                QCOMPARE(image->pixmap().toImage(), picture->toImage());
            else
                QVERIFY(image->pixmap().isNull());
            QCOMPARE(control<QLabel>(box, "lblTitle")->text(), QStringLiteral("Velmora Version 1.0.1"));
        },
        QStringLiteral("Velmora"), picture);
}

void tst_About::iconNotKeptForNextCall()
{
    QPointer<QDialog> first;
    whileAboutBoxShown([&](QDialog* box) { first = box; }, QStringLiteral("Velmora"), filledPixmap());
    // A QPointer turns null when its object is destroyed, so the first box is known to be gone
    // before the second call, and not merely hidden.
    QVERIFY(first.isNull());

    // Called without an icon, so a picture here could only have been carried over from the call
    // before.
    whileAboutBoxShown([](QDialog* box) { QVERIFY(control<QLabel>(box, "imgIcon")->pixmap().isNull()); });
}

void tst_About::focusStartsOnOkAndTabReachesTheLinks_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("reached");
    // The list starts with the first control reached from OK, not with OK itself. Three presses go
    // all the way round, and the fourth repeats the first name to show that the order wraps.
    QTest::newRow("Tab") << Qt::KeyboardModifiers() << QStringList{"lblWww", "lblSmtp", "cmdOK", "lblWww"};
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QStringList{"lblSmtp", "lblWww", "cmdOK", "lblSmtp"};
}

// OK has the keyboard when the box opens, and stays its default button; Tab
// goes round the two links and OK, and nothing else takes the keyboard.
void tst_About::focusStartsOnOkAndTabReachesTheLinks()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, reached);

    whileAboutBoxShown([&](QDialog* box) {
        auto* ok = control<QPushButton>(box, "cmdOK");
        QVERIFY(ok);
        // Focus is given only once the window is active; before that focusWidget() may still be
        // null.
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
        for (const QWidget* child : box->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            // OK is compared with its own policy, which leaves that policy free. The links must
            // take the focus by Tab but not by a click, and every other child must refuse it.
            const Qt::FocusPolicy expected = name == QLatin1String("cmdOK")           ? ok->focusPolicy()
                : name == QLatin1String("lblWww") || name == QLatin1String("lblSmtp") ? Qt::TabFocus
                                                                                      : Qt::NoFocus;
            QVERIFY2(child->focusPolicy() == expected, qPrintable(name));
        }
        QStringList order;
        for (qsizetype key = 0; key < reached.size(); ++key) {
            // Each press goes to whichever control has the focus now, so every turn carries on
            // from where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, reached);
        QVERIFY(box->isVisible());
    });
}

void tst_About::linkKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("opened");

    const QString web = QString::fromUtf8(version::kWebAddress);
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(version::kEmailAddress);
    QTest::newRow("web page, Return") << "lblWww" << Qt::Key_Return << web;
    QTest::newRow("web page, Space") << "lblWww" << Qt::Key_Space << web;
    // Qt has separate codes for the two keys: Key_Enter is the one on the keypad, Key_Return the
    // one on the main block.
    QTest::newRow("e-mail, keypad Enter") << "lblSmtp" << Qt::Key_Enter << mail;
    QTest::newRow("e-mail, Space") << "lblSmtp" << Qt::Key_Space << mail;
}

// Return or Space on a link opens it once, a held key's repeats included,
// as a click does, and neither presses OK nor closes the box.
void tst_About::linkKeys()
{
    QFETCH(QString, name);
    QFETCH(Qt::Key, key);
    QFETCH(QString, opened);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* link = control(box, name);
        auto* ok = control<QPushButton>(box, "cmdOK");
        QVERIFY(link && ok);
        QVERIFY(QTest::qWaitForWindowActive(box));
        link->setFocus(Qt::TabFocusReason);
        // A spy counts only what is emitted after it is made, so it has to exist before the first
        // key.
        QSignalSpy okPressed(ok, &QPushButton::clicked);
        QTest::keyPress(link, key);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the event as an auto-repeat, as the window system does while
            // a key stays down. With the first press that makes four key presses for one opening.
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(link, &held);
        }
        QTest::keyRelease(link, key);
        QCOMPARE(files_, QStringList{opened});
        QCOMPARE(operations_, QStringList{QStringLiteral("Open")});
        // QDialog presses its default button when Return or Enter reaches it unhandled, so a count
        // of zero shows that the link kept the key to itself.
        QCOMPARE(okPressed.count(), 0);
        QVERIFY(box->isVisible());
        QCOMPARE(textColour(link), kBlue);
    });
}

// With a screen reader, Qt's bridge keeps the key from the link until the
// reader has seen it, then offers and delivers a copy of it without a time;
// the link opens when the key is first offered, and once only, a held key's
// repeats included.
void tst_About::linkKeyHeldBackByAScreenReaderOpensOnce()
{
    whileAboutBoxShown([&](QDialog* box) {
        QWidget* link = control(box, "lblWww");
        QVERIFY(link);
        link->setFocus(Qt::TabFocusReason);
        // The first pass is the press itself, the second a repeat of the same key half a second
        // later. Each sends one offer with a time and two copies without, six events in all for a
        // single opening.
        for (const bool repeat : {false, true}) {
            QKeyEvent offered(QEvent::ShortcutOverride, Qt::Key_Space, Qt::NoModifier, QString(), repeat);
            offered.setTimestamp(repeat ? 1500 : 1000);
            QApplication::sendEvent(link, &offered);
            // An accepted ShortcutOverride tells Qt that the widget wants the key for itself, so
            // it is not used as a shortcut.
            QVERIFY(offered.isAccepted());
            QCOMPARE(files_.size(), 1);
            for (const QEvent::Type copy : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
                // No time is set on the copy, so it stays 0; apart from that and the event type,
                // it looks like the key first offered.
                QKeyEvent bridgesCopy(copy, Qt::Key_Space, Qt::NoModifier, QString(), repeat);
                QApplication::sendEvent(link, &bridgesCopy);
            }
            QCOMPARE(files_.size(), 1);
        }
        // The next press is a press of its own.
        QTest::keyClick(link, Qt::Key_Return);
        // No release was sent for the Space, so the second opening also shows that the link does
        // not wait for one before it takes another key.
        QCOMPARE(files_.size(), 2);
    });
}

void tst_About::linkKeyAfterTheReadersModifierWaitsForTheReader_data()
{
    QTest::addColumn<Qt::Key>("modifier");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("Insert, passed on") << Qt::Key_Insert << true;
    QTest::newRow("Insert, the reader's command") << Qt::Key_Insert << false;
    QTest::newRow("Caps Lock, the reader's command") << Qt::Key_CapsLock << false;
}

// Insert+Space may be the screen reader's own command (Orca's preferences):
// the link leaves the Space to the reader, and opens only if the reader
// passes it on.
void tst_About::linkKeyAfterTheReadersModifierWaitsForTheReader()
{
    QFETCH(Qt::Key, modifier);
    QFETCH(bool, passedOn);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* link = control(box, "lblWww");
        QVERIFY(link);
        link->setFocus(Qt::TabFocusReason);
        // The modifier comes first and then the Space, both only offered and neither delivered, as
        // when the reader is still holding them back.
        for (const Qt::Key pressed : {modifier, Qt::Key_Space}) {
            QKeyEvent offered(QEvent::ShortcutOverride, pressed, Qt::NoModifier);
            offered.setTimestamp(1000);
            QApplication::sendEvent(link, &offered);
        }
        QCOMPARE(files_.size(), 0);
        // Passing the key on means that a KeyPress without a time arrives; in the other rows the
        // reader keeps the Space and nothing more comes.
        if (passedOn) {
            QKeyEvent delivered(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
            QApplication::sendEvent(link, &delivered);
        }
        QCOMPARE(files_.size(), passedOn ? 1 : 0);
        // The key after that is the link's at once again.
        QKeyEvent next(QEvent::ShortcutOverride, Qt::Key_Space, Qt::NoModifier);
        next.setTimestamp(2000);
        QApplication::sendEvent(link, &next);
        // The count runs on from before: 1 + 1 = 2 where the reader passed the Space on, 0 + 1 = 1
        // where it did not. No release of the modifier was sent, so the link must have stopped
        // waiting without one.
        QCOMPARE(files_.size(), passedOn ? 2 : 1);
    });
}

void tst_About::focusFrameOnlyForTheKeyboard_data()
{
    QTest::addColumn<QString>("name");
    // Presses of Tab needed from OK, where the focus starts: one to the web link, two to the
    // e-mail link.
    QTest::addColumn<int>("tabs");
    QTest::newRow("web page") << "lblWww" << 1;
    QTest::newRow("e-mail") << "lblSmtp" << 2;
}

// A click on a link leaves the box as it was drawn before, the link
// without the keyboard; Tab to it frames it.
void tst_About::focusFrameOnlyForTheKeyboard()
{
    QFETCH(QString, name);
    QFETCH(int, tabs);

    whileAboutBoxShown([&](QDialog* box) {
        QWidget* link = control(box, name);
        QVERIFY(link);
        QVERIFY(QTest::qWaitForWindowActive(box));
        // Taken once the window is active, because OK may be drawn differently with the focus than
        // without, and that must not count as a change made by the click.
        const QImage before = box->grab().toImage();
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!link->hasFocus());
        QCOMPARE(box->grab().toImage(), before);
        // Counting from OK is right only because the click left the focus there.
        for (int tab = 0; tab < tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(link->hasFocus());
        const QRect place = link->geometry();
        // Only the link's own rectangle is compared, since OK losing the focus may also change the
        // picture elsewhere.
        QVERIFY(box->grab().toImage().copy(place) != before.copy(place));
    });
}

// Whichever control has the keyboard is the one a screen reader is told
// is focused, and nothing else in the box.
void tst_About::oneFocusToAScreenReader()
{
    whileAboutBoxShown([](QDialog* box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The names follow the Tab order, and the key at the end of each turn brings up the next
        // one.
        for (const char* expected : {"cmdOK", "lblWww", "lblSmtp"}) {
            QStringList focused;
            // A std::function, because the lambda has to call itself by name to go down the tree.
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                if (node->state().focused)
                    focused << node->object()->objectName();
                for (int index = 0; index < node->childCount(); ++index)
                    walk(node->child(index));
            };
            // The walk begins at the box itself, so a box that claimed the focus along with its
            // control would add a second entry and fail.
            walk(QAccessible::queryAccessibleInterface(box));
            QCOMPARE(focused, QStringList{QLatin1String(expected)});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    });
}

void tst_About::closingKeys_data()
{
    QTest::addColumn<Qt::Key>("key");

    // Esc is expected to go through OK too: the test asks for one click of the button in every
    // row, where a plain QDialog would simply be rejected.
    QTest::newRow("Esc") << Qt::Key_Escape;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void tst_About::closingKeys()
{
    QFETCH(Qt::Key, key);

    QPointer<QDialog> shown;
    int okPresses = 0;
    whileAboutBoxShown([&](QDialog* box) {
        shown = box;
        auto* ok = control<QPushButton>(box, "cmdOK");
        QVERIFY(ok);
        QSignalSpy pressed(ok, &QPushButton::clicked);
        // The key goes to the box and not to the button, so it is the dialog's own key handling
        // that is tested.
        QTest::keyClick(box, key);
        // Copied out because the spy ends with this lambda, while the count is compared after the
        // box has closed.
        okPresses = static_cast<int>(pressed.count());
        // The key alone must have closed the box, since whileAboutBoxShown would close it only
        // after this check.
        QVERIFY(!box->isVisible());
    });
    QCOMPARE(okPresses, 1);
    QVERIFY2(shown.isNull(), "the box outlived its display");
}

// Supplies a main() that creates the QApplication the widgets need before any test runs.
QTEST_MAIN(tst_About)
#include "tst_about.moc"
