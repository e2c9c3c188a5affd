#include "shell/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>

namespace tarabead {

std::jthread StartFontConfigSetUp() {
    return std::jthread([] { FcInit(); });
}

std::jthread StartFontDatabaseFilling() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
    return std::jthread([] { static_cast<void>(QFontDatabase::families()); });
}

}  // namespace tarabead
