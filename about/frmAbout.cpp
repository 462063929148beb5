#include "about/frmAbout.h"

#include "about/LinkLabel.h"
#include "platform/shell/Shell.h"
#include "platform/text/DialogFont.h"
#include "platform/window/BoxTitleBar.h"
#include "platform/window/CentredPlacement.h"
#include "platform/window/KeyboardReturn.h"
#include "platform/window/OwnToolWindowFrame.h"
#include "platform/window/Twips.h"
#include "version.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr QRgb kTitleColour = qRgb(0, 0, 0);
constexpr QRgb kLinkColour = qRgb(0, 0, 255);
constexpr QRgb kPressedLinkColour = qRgb(255, 0, 0);
constexpr QRgb kEtchShadowColour = qRgb(128, 128, 128);
constexpr QRgb kEtchLightColour = qRgb(255, 255, 255);

// The box is designed in twips and laid out at the screen's own factor.
constexpr int kClientWidthTwips = 3735;
constexpr int kClientHeightTwips = 2955;

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top), platform::twipsToPixelsX(width),
                         platform::twipsToPixelsY(height));
}

void setForeColor(QWidget* control, QRgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

template <typename Label>
Label* addLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    // Addresses and titles are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, left, top, width, height);
    return label;
}

LinkLabel* addLink(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* link = addLabel<LinkLabel>(parent, name, left, top, width, height);
    QFont font = platform::dialogFont();
    font.setUnderline(true);
    link->setFont(font);
    setForeColor(link, kLinkColour);
    return link;
}

// A horizontal line from left up to, not including, right. A wide line grows
// downwards from top, so that a light line one pixel below a shadow line
// leaves the shadow showing: together they look etched into the dialog.
void addLine(QWidget* parent, const char* name, QRgb colour, int left, int right, int top, int widthPixels)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    const int leftPixels = platform::twipsToPixelsX(left);
    line->setGeometry(leftPixels, platform::twipsToPixelsY(top), platform::twipsToPixelsX(right) - leftPixels,
                      widthPixels);
}

QString webAddress()
{
    return QString::fromUtf8(version::kWebAddress);
}

QString emailAddress()
{
    return QString::fromUtf8(version::kEmailAddress);
}

// The window that asked for the box: the active one, where the window
// manager has made one active, and otherwise the program's main window, the
// shown window that belongs to no other.
QWidget* askingWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->parentWidget() == nullptr && window->windowType() == Qt::Window;
    });
    return main != windows.end() ? *main : nullptr;
}

}

void frmAbout::ShowAboutForm(const QString& strTitle, const std::optional<QPixmap>& vntIcon)
{
    // The box is centred over the window that asked for it and stays above
    // it.
    auto* form = new frmAbout(askingWindow());
    form->setAttribute(Qt::WA_DeleteOnClose);
    //: %1 is the program's name, %2 its version number, e.g. "Velmora Version 1.0.1".
    form->lblTitle->setText(tr("%1 Version %2")
                                .arg(strTitle,
                                     QString::number(version::kMajor) + QLatin1Char('.')
                                         + QString::number(version::kMinor) + QLatin1Char('.')
                                         + QString::number(version::kRevision)));
    form->lblCopyright->setText(QString::fromUtf8(version::kCopyright));
    form->lblDistribute->setText(QString());
    form->lblInfo->setText(tr("For further information:"));
    form->lblWww->setText(webAddress());
    form->lblComments->setText(tr("Send questions and comments to:"));
    form->lblSmtp->setText(emailAddress());
    form->setWindowTitle(strTitle);
    if (vntIcon)
        form->imgIcon->setPixmap(*vntIcon);
    platform::frameBoxWhereNeeded(form);
    platform::centreOverOwner(form);
    platform::closeOnAltF4(form);
    platform::returnKeyboardOnClose(form);
    form->exec();
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(platform::twipsToPixelsX(kClientWidthTwips), platform::twipsToPixelsY(kClientHeightTwips));

    imgIcon = addLabel<QLabel>(this, "imgIcon", 120, 120, 480, 480);
    lblTitle = addLabel<QLabel>(this, "lblTitle", 810, 120, 2760, 240);
    setForeColor(lblTitle, kTitleColour);
    lblCopyright = addLabel<QLabel>(this, "lblCopyright", 810, 480, 2760, 225);
    lblDistribute = addLabel<QLabel>(this, "lblDistribute", 840, 720, 2760, 255);
    addLine(this, "Line1_1", kEtchShadowColour, 810, 3450, 1065, 1);
    addLine(this, "Line1_0", kEtchLightColour, 810, 3450, 1080, 2);
    lblInfo = addLabel<QLabel>(this, "lblInfo", 840, 1200, 2760, 255);
    lblWww = addLink(this, "lblWww", 840, 1440, 2325, 255);
    lblComments = addLabel<QLabel>(this, "lblComments", 840, 1800, 2760, 255);
    lblSmtp = addLink(this, "lblSmtp", 840, 2040, 1950, 255);

    //: The About box's one button; best the word of Qt's own OK buttons in the language.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    placeTwips(cmdOK, 1200, 2475, 1260, 345);
    // The box opens with the keyboard on OK; Tab goes on to the links, in
    // the order they were made, and back to OK.
    cmdOK->setFocus();

    connect(lblWww, &LinkLabel::mouseDown, this, &frmAbout::lblWww_MouseDown);
    connect(lblWww, &LinkLabel::mouseUp, this, &frmAbout::lblWww_MouseUp);
    connect(lblWww, &LinkLabel::click, this, &frmAbout::lblWww_click);
    connect(lblSmtp, &LinkLabel::mouseDown, this, &frmAbout::lblSmtp_MouseDown);
    connect(lblSmtp, &LinkLabel::mouseUp, this, &frmAbout::lblSmtp_MouseUp);
    connect(lblSmtp, &LinkLabel::click, this, &frmAbout::lblSmtp_click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::reject()
{
    cmdOK->click();
}

void frmAbout::lblWww_MouseDown()
{
    setForeColor(lblWww, kPressedLinkColour);
}

void frmAbout::lblWww_MouseUp()
{
    setForeColor(lblWww, kLinkColour);
}

void frmAbout::lblWww_click()
{
    platform::shellExecute(QStringLiteral("Open"), webAddress());
}

void frmAbout::lblSmtp_MouseDown()
{
    setForeColor(lblSmtp, kPressedLinkColour);
}

void frmAbout::lblSmtp_MouseUp()
{
    setForeColor(lblSmtp, kLinkColour);
}

void frmAbout::lblSmtp_click()
{
    platform::shellExecute(QStringLiteral("Open"), QStringLiteral("mailto:") + emailAddress());
}

void frmAbout::cmdOK_Click()
{
    // Ends the modal display; ShowAboutForm's exec then deletes the box.
    accept();
}
