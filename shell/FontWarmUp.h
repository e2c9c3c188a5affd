// Reads the installed fonts on worker threads while start-up goes on.
#pragma once

#include <thread>

namespace tarabead {

// On X11 Qt reads every installed font through fontconfig the first time any text is measured,
// just before the main window is shown: fontconfig first parses its configuration and maps its
// caches (about 7 ms), then Qt registers each font (a few ms more). These two start that reading
// beside the rest of start-up instead of on the path to the first paint. Each returns the worker,
// which is joined when the returned thread goes.

/// Sets fontconfig up. Call first thing in main, before the QApplication, whose making (the
/// display connection, the platform plugin, the accessibility bus) mostly waits on other
/// processes. Touches no Qt, so the worker may outlive the QApplication.
[[nodiscard]] std::jthread StartFontConfigSetUp();

/// Fills Qt's font database, beside the instance check, the update question and the building of
/// the main window's widgets. The database guards itself with a lock: text measured on the main
/// thread meanwhile waits for the filling, then finds it done. Call after the QApplication is made
/// (the database is the window system's) and let the worker go before it.
[[nodiscard]] std::jthread StartFontDatabaseFilling();

}  // namespace tarabead
