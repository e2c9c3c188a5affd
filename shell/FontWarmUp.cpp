#include "shell/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>

namespace tarabead {

FontConfigWarmUp::FontConfigWarmUp() : worker_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    if (worker_.joinable()) worker_.join();
}

FontDatabaseWarmUp::FontDatabaseWarmUp() {
    // Only a GUI application has a font database (the platform's); a console one measures no
    // text.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    worker_ = std::thread([] { static_cast<void>(QFontDatabase::families()); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace tarabead
