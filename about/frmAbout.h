#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <optional>

class LinkLabel;
class QLabel;
class QPushButton;

// The About box. It knows nothing of the game: the caller hands it the title
// and the picture. It exists only while it is shown.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Fills the box with the title, the version and the picture, if given,
    // and shows it modally; returns when it has been closed.
    static void ShowAboutForm(const QString& strTitle, const std::optional<QPixmap>& vntIcon = std::nullopt);

private:
    explicit frmAbout(QWidget* parent);

    // Esc and the close button press cmdOK, so that every way out of the box
    // is the one cmdOK_Click takes.
    void reject() override;

    void lblWww_MouseDown();
    void lblWww_MouseUp();
    void lblWww_click();
    void lblSmtp_MouseDown();
    void lblSmtp_MouseUp();
    void lblSmtp_click();
    void cmdOK_Click();

    QLabel* imgIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblDistribute = nullptr;
    QLabel* lblInfo = nullptr;
    LinkLabel* lblWww = nullptr;
    QLabel* lblComments = nullptr;
    LinkLabel* lblSmtp = nullptr;
    QPushButton* cmdOK = nullptr;
};
