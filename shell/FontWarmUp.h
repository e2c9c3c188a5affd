// Reads the installed fonts on worker threads while start-up goes on.
#pragma once

#include <thread>

namespace tarabead {

/// On X11 Qt reads every installed font through fontconfig the first time any text is measured,
/// just before the main window is shown: fontconfig first parses its configuration and maps its
/// caches (about 7 ms), then Qt registers each font (a few more). These two classes move that
/// reading beside the rest of start-up instead of before the first paint.

/// Sets fontconfig up on a thread of its own. Made first thing in main, before the QApplication,
/// whose making (the display connection, the platform plugin, the accessibility bus) mostly
/// waits on other processes. Touches no Qt, so it may outlive the QApplication.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    /// Waits for the worker.
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  private:
    std::thread worker_;
};

/// Fills Qt's font database on a thread of its own, beside the instance check, the update
/// question and the building of the main window's widgets. The database guards itself with a
/// lock: text measured on the main thread meanwhile waits for the filling, then finds it done.
/// Make it after the QApplication and end it before.
class FontDatabaseWarmUp {
  public:
    FontDatabaseWarmUp();
    /// Waits for the worker, so that it never outlives the QApplication.
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

  private:
    std::thread worker_;
};

}  // namespace tarabead
