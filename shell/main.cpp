// The desktop program Tarabead.
#include <QApplication>
#include <cstdio>

#include "shell/Startup.h"

int main(int argc, char** argv) {
    // --version and --help answer before any window system is needed.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = tarabead::ImmediateAnswer(rawArguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    tarabead::ConfigureApplication();
    const tarabead::CommandLine commandLine =
        tarabead::ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.Error.isEmpty()) {
        std::fputs(commandLine.Error.toLocal8Bit().constData(), stderr);
        return 2;
    }
    tarabead::StartupSequence startup(tarabead::DefaultInstanceLockPath(),
                                      tarabead::DefaultHandOffServerName(), commandLine.File);
    if (startup.Run() != tarabead::StartupSequence::Outcome::MainWindowShown) return 0;
    return QApplication::exec();
}
