/*
 * Starts each font warm-up on a std::jthread of its own and returns it, so the caller decides when
 * it is joined.
 */
#include "shell/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace tarabead {

std::jthread StartFontConfigSetUp() {
    return std::jthread([] { FcInit(); });
}

std::jthread StartFontDatabaseFilling() {
    return std::jthread([] { static_cast<void>(QFontDatabase::families()); });
}

}  // namespace tarabead
