// The desktop program Tarabead.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/FontWarmUp.h"
#include "shell/Startup.h"

namespace {

// Writes text to stream and makes sure it got there: a full disk or a closed pipe behind
// standard output is an error, not a silent success.
bool WriteAll(const QString& text, std::FILE* stream) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stream) == static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stream) == 0;
    if (!written) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "tarabead: write error: %s\n", std::strerror(error));
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help answer before any window system is needed.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = tarabead::ImmediateAnswer(rawArguments))
        return WriteAll(*answer, stdout) ? 0 : 1;

    const std::jthread fontConfig = tarabead::StartFontConfigSetUp();
    QApplication app(argc, argv);
    tarabead::ConfigureApplication();
    const tarabead::CommandLine commandLine =
        tarabead::ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.Error.isEmpty()) {
        WriteAll(commandLine.Error, stderr);
        return 2;
    }
    tarabead::StartupSequence startup(tarabead::DefaultInstanceLockPath(),
                                      tarabead::DefaultHandOffServerName(), commandLine.File);
    switch (startup.Run()) {
        case tarabead::StartupSequence::Outcome::MainWindowShown:
            return QApplication::exec();
        case tarabead::StartupSequence::Outcome::HandOffRefused:
            WriteAll(QStringLiteral("tarabead: %1.\n").arg(startup.HandOffRefusal()), stderr);
            return 1;
        case tarabead::StartupSequence::Outcome::AlreadyRunning:
        case tarabead::StartupSequence::Outcome::HandedOver:
            break;
    }
    return 0;
}
