#include "shell/Startup.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include "core/Version.h"
#include "desktop/AppIcon.h"
#include "desktop/DialogService.h"
#include "desktop/UserSettings.h"
#include "desktop/modHelp.h"
#include "result/core/ReadingFileReader.h"
#include "shell/frmMain.h"

namespace tarabead {

namespace {

// The hand-off exchange: the second start sends "path64 ", the bytes of the file's absolute path
// in base64 (so a path with a line feed or bytes that are no UTF-8 arrives intact) and a line
// feed. The running copy judges the file at once and answers "ok" or "refused " with the reason,
// and a line feed; it then shows the reading, or says why it was refused. A line longer than
// this is not a hand-off.
constexpr qint64 HandOffLineLimit = 64 * 1024;
constexpr char HandOffPathTag[] = "path64 ";
constexpr char HandOffRefusedTag[] = "refused ";
constexpr int HandOffWaitMs = 5000;

QString VersionText() {
    return QStringLiteral("tarabead %1\n")
        .arg(QString::fromLatin1(Version.data(), static_cast<qsizetype>(Version.size())));
}

QString HelpText() {
    return QStringLiteral(
        "Usage: tarabead [FILE.tbx]\n"
        "       tarabead --version | --help\n"
        "\n"
        "Finds the birth nakshatra of the Moon and the Rudraksha beads that suit it.\n"
        "\n"
        "  FILE.tbx   open the reading saved in FILE; if tarabead is already running,\n"
        "             the running copy shows it\n"
        "  --version  print the version and exit\n"
        "  --help     print this help and exit\n");
}

QString UserRuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return folder;
}

}  // namespace

void ConfigureApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("tarabead"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarabead"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(Version.data(), static_cast<qsizetype>(Version.size())));
    // No application display name: on X11 and Wayland Qt appends it to every window title, and
    // the main window's title must read exactly WindowTitle. The message boxes carry the
    // title "Tarabead" themselves.

    // The program ends through EndApplication only, never because a window happened to be the
    // last one on screen (the main window is hidden while a reading is shown).
    QGuiApplication::setQuitOnLastWindowClosed(false);

    help::InstallApplicationIcon();
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarabead.Tarabead"));
}

QString DefaultInstanceLockPath() {
    return QDir(UserRuntimeFolder()).filePath(QStringLiteral("tarabead.lock"));
}

QString DefaultHandOffServerName() {
    // The runtime folder is the user's own; the user id in the name keeps copies of different
    // users apart where it is not (the config-folder fallback on a shared home).
    return QDir(UserRuntimeFolder())
        .filePath(QStringLiteral("tarabead-%1.socket").arg(static_cast<qulonglong>(::getuid())));
}

std::optional<QString> ImmediateAnswer(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;  // what follows is a file name
        if (argument == QLatin1String("--version")) return VersionText();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return HelpText();
    }
    return std::nullopt;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE.tbx"), QStringLiteral("a saved reading"));
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.Error = parser.errorText() + QStringLiteral("\n") + HelpText();
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.Error =
            QStringLiteral("Only one reading file can be opened at a time.\n") + HelpText();
        return result;
    }
    if (!files.isEmpty()) result.File = files.front();
    return result;
}

StartupSequence::StartupSequence(const QString& lockFilePath, const QString& handOffServerName,
                                 const QString& fileToOpen)
    : lock_(lockFilePath), serverName_(handOffServerName), file_(fileToOpen) {}

StartupSequence::StartupSequence(const QString& lockFilePath, QSettings& store, QDate today)
    : lock_(lockFilePath), store_(&store), today_(today) {}

StartupSequence::~StartupSequence() = default;

StartupSequence::Outcome StartupSequence::Run() {
    // A lock that cannot be made at all must not keep the user out: the program then starts
    // without the instance check, and says why once.
    const SingleInstanceLock::Result locked = lock_.TryAcquire();
    if (locked == SingleInstanceLock::Result::HeldByAnotherCopy) {
        if (!file_.isEmpty() && HandOverToRunningCopy()) {
            modHelp::EndApplication();
            return Outcome::HandedOver;
        }
        if (!handOffRefusal_.isEmpty()) {
            modHelp::EndApplication();
            return Outcome::HandOffRefused;
        }
        ShowMessage(nullptr, QStringLiteral("Application is already running"),
                    MessageIcon::Information);
        modHelp::EndApplication();
        return Outcome::AlreadyRunning;
    }

    // The periodic update question, after the instance check and before the main window appears;
    // start-up goes on whatever the answer.
    if (store_ != nullptr) {
        modHelp::CheckForUpdate(*store_, today_);
    } else {
        modHelp::CheckForUpdate();
    }

    TellLockProblemOnce(locked == SingleInstanceLock::Result::Unavailable ? lock_.Problem()
                                                                          : QString());
    mainWindow_ = std::make_unique<frmMain>();
    mainWindow_->show();
    ListenForHandOffs();
    if (!file_.isEmpty()) mainWindow_->OpenReadingFile(file_);
    return Outcome::MainWindowShown;
}

void StartupSequence::TellLockProblemOnce(const QString& problem) {
    // The problem last told is kept, so the same one is not told at every start; once the lock
    // works again it is forgotten, and a new failure is told anew.
    std::unique_ptr<QSettings> ownStore;
    QSettings* store = store_;
    if (store == nullptr) {
        ownStore = help::OpenUserSettings();
        store = ownStore.get();
    }
    const QString key = QStringLiteral("Settings/LockProblemTold");
    if (problem.isEmpty()) {
        if (store->contains(key)) store->remove(key);
        return;
    }
    if (store->value(key).toString() == problem) return;
    store->setValue(key, problem);
    ShowMessage(nullptr,
                QStringLiteral("Tarabead cannot keep its lock file (%1).\nIt runs all the same, "
                               "but a second copy started while this one runs would not be "
                               "stopped.")
                    .arg(problem),
                MessageIcon::Information);
}

bool StartupSequence::HandOverToRunningCopy() {
    if (serverName_.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(HandOffWaitMs)) return false;
    // Absolute, for the running copy has its own working folder.
    const QByteArray path = QFile::encodeName(QFileInfo(file_).absoluteFilePath());
    socket.write(HandOffPathTag + path.toBase64() + '\n');
    if (!socket.waitForBytesWritten(HandOffWaitMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(HandOffWaitMs)) return false;
    }
    const QByteArray answer = socket.readLine(HandOffLineLimit).trimmed();
    if (answer == "ok") return true;
    if (answer.startsWith(HandOffRefusedTag)) {
        handOffRefusal_ = QStringLiteral("%1 %2").arg(
            file_, QString::fromUtf8(answer.mid(qsizetype(sizeof HandOffRefusedTag - 1))));
    }
    return false;
}

void StartupSequence::ListenForHandOffs() {
    if (serverName_.isEmpty()) return;
    server_ = std::make_unique<QLocalServer>();
    // Only this user's processes may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // This copy holds the instance lock, so a socket file left there belongs to a copy that
    // ended without removing it.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        server_.reset();  // hand-offs then end in "Application is already running"
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > HandOffLineLimit) socket->abort();
                    return;
                }
                const QByteArray line = socket->readLine(HandOffLineLimit).trimmed();
                if (!line.startsWith(HandOffPathTag)) {
                    socket->abort();
                    return;
                }
                const QByteArray pathBytes =
                    QByteArray::fromBase64(line.mid(qsizetype(sizeof HandOffPathTag - 1)));
                const QString path = QFile::decodeName(pathBytes);
                // Judged before answering, so the later start can say that the file was refused;
                // the window judges it again when it shows it.
                const result::ReadingFileContent content =
                    result::ReadReadingFile(pathBytes.toStdString());
                socket->write(content.Refused()
                                  ? HandOffRefusedTag + QByteArray::fromStdString(content.Problem) +
                                        '\n'
                                  : QByteArray("ok\n"));
                socket->disconnectFromServer();
                // Shown once the sender has its answer: showing may open a message box, whose
                // event loop must not keep the sender waiting.
                QPointer<frmMain> window = mainWindow_.get();
                QMetaObject::invokeMethod(
                    window, [window, path] { window->ShowHandedOverReading(path); },
                    Qt::QueuedConnection);
            });
        }
    });
}

}  // namespace tarabead
