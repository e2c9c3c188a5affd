// Runs the program's start-up sequence headless for the start-up tests, with every modal box
// recorded instead of shown, and reports on standard output what happened:
//
//   tarabead_startup_probe --lock PATH [--server NAME] [--file FILE] [--go FILE] [--hold]
//                          [--name TEXT]
//
// --server NAME the local socket for handing reading files to a running copy
// --file FILE   a reading file given on the command line
// --go FILE   print "waiting", then start only once FILE exists (lets two copies race)
// --hold      keep running after start-up until a line "exit" (or end of input) arrives on
//             standard input; without it the copy leaves through File > Exit at once
// --name TEXT type TEXT into the name box after start-up, as a user would
//
// Lines printed: "started", "already-running", "handed-over" or "hand-off-refused REASON"; "message
// TITLE|TEXT|ICON|BUTTONS" for each box; "showing NAME" each time a result window appears with a
// reading; before leaving, "name=TEXT"; at the end "ended CODE".
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "desktop/testing/RecordingDialogService.h"
#include "result/frmTarabeadResult.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"

namespace {

void Print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString Describe(const tarabead::testing::RecordedMessage& message) {
    // One line per box: a line break in the text is printed as \n.
    QString text = message.Text;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("message %1|%2|%3|%4")
        .arg(message.Title, text,
             message.Icon == tarabead::MessageIcon::Critical ? QStringLiteral("critical")
                                                             : QStringLiteral("information"),
             message.Buttons == tarabead::MessageButtons::Ok ? QStringLiteral("ok")
                                                             : QStringLiteral("yes-no"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarabead::ConfigureApplication();

    QString lockPath, serverName, file, goFile, name;
    bool hold = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lock") && i + 1 < args.size())
            lockPath = args[++i];
        else if (args[i] == QLatin1String("--server") && i + 1 < args.size())
            serverName = args[++i];
        else if (args[i] == QLatin1String("--file") && i + 1 < args.size())
            file = args[++i];
        else if (args[i] == QLatin1String("--go") && i + 1 < args.size())
            goFile = args[++i];
        else if (args[i] == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i];
        else if (args[i] == QLatin1String("--hold"))
            hold = true;
        else {
            Print(QStringLiteral("usage error: ") + args[i]);
            return 2;
        }
    }
    if (lockPath.isEmpty()) {
        Print(QStringLiteral("usage error: --lock PATH is required"));
        return 2;
    }

    if (!goFile.isEmpty()) {
        Print(QStringLiteral("waiting"));
        while (!QFileInfo::exists(goFile)) QThread::usleep(200);
    }

    tarabead::testing::RecordingDialogService dialogs;
    tarabead::ScopedDialogService useRecorder(dialogs);
    tarabead::StartupSequence startup(lockPath, serverName, file);
    const auto outcome = startup.Run();
    switch (outcome) {
        case tarabead::StartupSequence::Outcome::MainWindowShown:
            Print(QStringLiteral("started"));
            break;
        case tarabead::StartupSequence::Outcome::AlreadyRunning:
            Print(QStringLiteral("already-running"));
            break;
        case tarabead::StartupSequence::Outcome::HandedOver:
            Print(QStringLiteral("handed-over"));
            break;
        case tarabead::StartupSequence::Outcome::HandOffRefused:
            Print(QStringLiteral("hand-off-refused ") + startup.HandOffRefusal());
            break;
    }
    // Reports boxes and readings as they come, including those of readings handed over later.
    std::size_t messagesPrinted = 0;
    const tarabead::frmTarabeadResult* lastWindow = nullptr;
    const auto report = [&] {
        for (; messagesPrinted < dialogs.Messages.size(); ++messagesPrinted)
            Print(Describe(dialogs.Messages[messagesPrinted]));
        const tarabead::frmTarabeadResult* shown = tarabead::frmTarabeadResult::Loaded();
        if (shown && shown->isVisible() && shown != lastWindow) {
            Print(QStringLiteral("showing ") +
                  QString::fromStdString(shown->ShownReading().NakshatraName));
        }
        lastWindow = shown && shown->isVisible() ? shown : nullptr;
    };
    report();
    if (outcome != tarabead::StartupSequence::Outcome::MainWindowShown) {
        const int code = outcome == tarabead::StartupSequence::Outcome::HandOffRefused ? 1 : 0;
        Print(QStringLiteral("ended %1").arg(code));
        return code;
    }

    tarabead::frmMain* window = startup.MainWindow();
    if (!name.isEmpty()) window->txtName->setText(name);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, report);
    watch.start(std::chrono::milliseconds(20));
    const auto leave = [window, &report] {
        report();
        Print(QStringLiteral("name=") + window->txtName->text());
        window->mnuExit->trigger();
    };

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    if (hold) {
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[256];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count <= 0) {
                input.setEnabled(false);
                leave();
                return;
            }
            pending.append(buffer, count);
            if (pending.contains("exit\n")) {
                input.setEnabled(false);
                leave();
            }
        });
        // Never outlive a test run that forgot this copy.
        QTimer::singleShot(std::chrono::seconds(60), leave);
    } else {
        input.setEnabled(false);
        QTimer::singleShot(0, leave);
    }
    const int code = QApplication::exec();
    Print(QStringLiteral("ended %1").arg(code));
    return code;
}
