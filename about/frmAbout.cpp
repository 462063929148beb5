#include "about/frmAbout.h"
void frmAbout::ShowAboutForm(const QString&, const std::optional<QPixmap>&) {}
