// For tests: records every web page the program asks to open, instead of starting a browser.
#pragma once

#include <QList>
#include <QUrl>
#include <utility>

#include "desktop/DesktopServices.h"

namespace tarabead::testing {

class RecordingUrlOpener {
  public:
    QList<QUrl> Opened;
    /// False stands for a desktop with no browser: every address is refused.
    bool Accept = true;

    RecordingUrlOpener()
        : previous_(SetUrlOpener([this](const QUrl& url) {
              Opened << url;
              return Accept;
          })) {}
    ~RecordingUrlOpener() { SetUrlOpener(std::move(previous_)); }
    RecordingUrlOpener(const RecordingUrlOpener&) = delete;
    RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

  private:
    UrlOpener previous_;
};

}  // namespace tarabead::testing
