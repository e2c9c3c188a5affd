#include "desktop/AppIcon.h"

#include <QApplication>
#include <initializer_list>

namespace tarabead::help {

namespace {

// QIcon decodes each file as it is added.
QIcon IconOfSizes(std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/tarabead.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace

QIcon ApplicationIcon() { return IconOfSizes({16, 24, 32, 48, 64, 128, 256}); }

void InstallApplicationIcon() {
    // A window hands every size of its icon to the window manager as it is shown; title bars,
    // task bars and window switchers use 128 pixels at most, and the 256-pixel rendering alone
    // would be three quarters of the data decoded and sent before the window appears.
    QApplication::setWindowIcon(IconOfSizes({16, 24, 32, 48, 64, 128}));
}

}  // namespace tarabead::help
