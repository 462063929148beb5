#pragma once

#include <QProxyStyle>

// The application's style, the platform's own, but for the arrow of the
// menu bar's extension button, which is the style's built-in picture
// rather than its PNG files. Every menu bar makes that button, hidden until
// the menu bar is too narrow for its menus, which the game's never is; the
// files, read without their format named, make Qt load every image-format
// plugin to ask each whether it reads them (see PictureIcon.h).
class BuiltInIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
