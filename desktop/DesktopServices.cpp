#include "desktop/DesktopServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <thread>
#include <utility>

#include "desktop/DialogService.h"

extern char** environ;

namespace tarabead {

namespace {

UrlOpener& CustomOpener() {
    static UrlOpener opener;
    return opener;
}

// xdg-open's exit statuses for "file not found", "no tool could be found" (no browser
// installed or set) and "the action failed".
bool XdgOpenGaveUp(int status) {
    if (!WIFEXITED(status)) return false;  // stopped by a signal: the user's doing
    const int code = WEXITSTATUS(status);
    return code == 2 || code == 3 || code == 4;
}

// Runs xdg-open on url without waiting for it: a browser it starts may run for hours. A thread of
// its own waits for it and reports a failure on the window thread. The process is not a child
// Qt keeps, so ending the program leaves the browser running.
bool RunXdgOpen(const QString& program, const QUrl& url) {
    const QByteArray path = QFile::encodeName(program);
    const QByteArray address = url.toString(QUrl::FullyEncoded).toUtf8();
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.constData(), nullptr, nullptr, argv, environ) != 0) return false;
    std::thread([child, url] {
        int status = 0;
        pid_t ended = -1;
        do {
            ended = ::waitpid(child, &status, 0);
        } while (ended < 0 && errno == EINTR);
        if (ended != child || !XdgOpenGaveUp(status)) return;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [url] { TellPageNotOpened(url); }, Qt::QueuedConnection);
        }
    }).detach();
    return true;
}

}  // namespace

bool DesktopOpenUrl(const QUrl& url) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) return RunXdgOpen(xdgOpen, url);
    return QDesktopServices::openUrl(url);
}

QString PageNotOpenedMessage(const QUrl& url) {
    return QStringLiteral(
               "No web browser could open this page. You can copy its address into a browser "
               "yourself:\n\n%1")
        .arg(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
}

void TellPageNotOpened(const QUrl& url) {
    ShowMessage(QApplication::activeWindow(), PageNotOpenedMessage(url), MessageIcon::Information);
}

bool OpenExternalUrl(const QUrl& url) {
    const bool opened = CustomOpener() ? CustomOpener()(url) : DesktopOpenUrl(url);
    if (!opened) TellPageNotOpened(url);
    return opened;
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    return std::exchange(CustomOpener(), std::move(opener));
}

}  // namespace tarabead
