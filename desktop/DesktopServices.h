// Opening a web page in the user's browser goes through OpenExternalUrl, which tests replace so
// that no test run ever starts a browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace tarabead {

using UrlOpener = std::function<bool(const QUrl&)>;

/// Hands the address to the desktop's default handler (the opener a test put in place, else
/// DesktopOpenUrl). When no browser can open the page, at once or once the desktop's handler has
/// given up, a message says so and shows the address so that it can be copied. Returns false
/// when the page was refused at once.
bool OpenExternalUrl(const QUrl& url);

/// The desktop's own way to open url. Where the desktop's opener xdg-open is on the PATH it runs
/// it and watches its exit status, since it gives up (no browser installed, none set) only after
/// it has started; otherwise it asks QDesktopServices. Returns false when the page cannot be
/// opened at all; a later failure is told through TellPageNotOpened.
bool DesktopOpenUrl(const QUrl& url);

/// The message that no browser could open url, with the address to copy.
QString PageNotOpenedMessage(const QUrl& url);

/// Shows PageNotOpenedMessage over the active window.
void TellPageNotOpened(const QUrl& url);

/// Replaces the opener; an empty function restores the desktop one. Returns the previous opener
/// (empty for the desktop one).
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace tarabead
