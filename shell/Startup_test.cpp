// Only one copy of the program runs per user. The cases that matter happen between processes,
// so most of these tests start real copies of the start-up sequence (the probe program runs it
// headless with every message box recorded) and read what each copy reports.
#include "shell/Startup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/Version.h"
#include "core/modRTB.h"
#include "desktop/testing/RecordingDialogService.h"
#include "desktop/testing/TemporarySettings.h"
#include "shell/SingleInstanceLock.h"
#include "shell/frmMain.h"

namespace {

constexpr int WaitMs = 20000;
const QString RefusalLine = "message Tarabead|Application is already running|information|ok";
const QString CheckFileLine = "message Tarabead|Please Check The File.|critical|ok";

// A private runtime folder for the copies, so they do not depend on the user's session.
QString RuntimeFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

// One copy of the program, started through the probe.
class Copy {
  public:
    explicit Copy(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("QT_QPA_PLATFORMTHEME");
        environment.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        // The update question's settings too: never the user's own.
        environment.insert("XDG_CONFIG_HOME", RuntimeFolder());
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(TARABEAD_STARTUP_PROBE, arguments);
    }

    ~Copy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(WaitMs);
        }
    }

    // The next line the copy prints, or "<none>" when it prints nothing more in time.
    QString NextLine() {
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine()) {
            if (timer.elapsed() > WaitMs) return "<none>";
            if (!process_.waitForReadyRead(100) && process_.state() == QProcess::NotRunning &&
                !process_.canReadLine()) {
                return process_.bytesAvailable() ? QString::fromUtf8(process_.readAll()) : "<none>";
            }
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    // Everything the copy prints until it ends on its own.
    QStringList LinesUntilEnd() {
        process_.waitForFinished(WaitMs);
        QStringList lines;
        while (process_.canReadLine()) lines << QString::fromUtf8(process_.readLine()).trimmed();
        return lines;
    }

    void Tell(const QByteArray& line) {
        process_.write(line + "\n");
        process_.waitForBytesWritten(WaitMs);
    }

    void Kill() {
        process_.kill();
        process_.waitForFinished(WaitMs);
    }

    bool Ended() const { return process_.state() == QProcess::NotRunning; }
    int ExitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus ExitStatus() const { return process_.exitStatus(); }

  private:
    QProcess process_;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    QString LockPath(const QString& name) const { return folder_.filePath(name + ".lock"); }

    // A file named name holding bytes; its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }
    QString ReadingFile(const QString& name, const char* nakshatra) const {
        const std::string bytes = tarabead::result::ReadingFileBytes(nakshatra);
        return WriteFile(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

  private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void secondCopyIsToldAndEndsWhileTheFirstKeepsRunning() {
        const QString lock = LockPath("second-copy");
        Copy first({"--lock", lock, "--hold", "--name", "Asha"});
        QCOMPARE(first.NextLine(), QString("started"));

        for (int attempt = 0; attempt < 2; ++attempt) {  // the refused copy leaves the lock alone
            Copy second({"--lock", lock});
            QCOMPARE(second.LinesUntilEnd(),
                     QStringList({"already-running", RefusalLine, "ended 0"}));
            QCOMPARE(second.ExitStatus(), QProcess::NormalExit);
            QCOMPARE(second.ExitCode(), 0);
        }

        QVERIFY(!first.Ended());
        first.Tell("exit");
        QCOMPARE(first.LinesUntilEnd(), QStringList({"name=Asha", "ended 0"}));
        QCOMPARE(first.ExitCode(), 0);

        // The first copy's lock went with it: the next start is a first start again.
        Copy next({"--lock", lock});
        QCOMPARE(next.LinesUntilEnd(), QStringList({"started", "name=", "ended 0"}));
    }

    // A reading file given to a second start is shown by the running copy, which keeps running;
    // the second start ends quietly. Without a file the second start is still refused.
    void secondStartHandsItsFileToTheRunningCopy() {
        const QString lock = LockPath("hand-off");
        const QString server = folder_.filePath("hand-off.socket");
        const QString revati = ReadingFile("revati.tbx", "Revati");
        const QString ashwini = ReadingFile("ashwini.tbx", "Ashwini");
        const QString notAReading = WriteFile("plain.tbx", "Revati\r\n");
        const QString wrongName = ReadingFile("revati.txt", "Revati");
        QVERIFY(!revati.isEmpty() && !ashwini.isEmpty() && !notAReading.isEmpty());

        Copy first({"--lock", lock, "--server", server, "--hold", "--name", "Asha"});
        QCOMPARE(first.NextLine(), QString("started"));

        const QStringList handedOver{"handed-over", "ended 0"};
        Copy second({"--lock", lock, "--server", server, "--file", revati});
        QCOMPARE(second.LinesUntilEnd(), handedOver);
        QCOMPARE(first.NextLine(), QString("showing Revati"));

        // A later file replaces the reading on screen.
        Copy third({"--lock", lock, "--server", server, "--file", ashwini});
        QCOMPARE(third.LinesUntilEnd(), handedOver);
        QCOMPARE(first.NextLine(), QString("showing Ashwini"));

        // Files that are not readings are refused by the running copy, which says so in its
        // window; the later start says so too and ends with status 1.
        for (const QString& bad : {notAReading, wrongName, folder_.filePath("missing.tbx")}) {
            Copy refused({"--lock", lock, "--server", server, "--file", bad});
            const QStringList lines = refused.LinesUntilEnd();
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines[0].startsWith("hand-off-refused " + bad + " "), qPrintable(lines[0]));
            QCOMPARE(lines[1], QString("ended 1"));
            QCOMPARE(refused.ExitCode(), 1);
            QCOMPARE(first.NextLine(), CheckFileLine);
        }

        // A named pipe is refused at once, and the running copy goes on taking readings. A path
        // with a line feed in it arrives intact.
        const QString pipe = folder_.filePath("pipe.tbx");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        Copy piped({"--lock", lock, "--server", server, "--file", pipe});
        QCOMPARE(
            piped.LinesUntilEnd(),
            QStringList({"hand-off-refused " + pipe + " is a named pipe, not a file", "ended 1"}));
        QCOMPARE(first.NextLine(), QString("message Tarabead|Please Check The File.\\n%1 is a "
                                           "named pipe, not a file.|critical|ok")
                                       .arg(pipe));
        const QString twoLines = ReadingFile("new\nline.tbx", "Hasta");
        QVERIFY(!twoLines.isEmpty());
        Copy newline({"--lock", lock, "--server", server, "--file", twoLines});
        QCOMPARE(newline.LinesUntilEnd(), handedOver);
        QCOMPARE(first.NextLine(), QString("showing Hasta"));

        Copy withoutFile({"--lock", lock, "--server", server});
        QCOMPARE(withoutFile.LinesUntilEnd(),
                 QStringList({"already-running", RefusalLine, "ended 0"}));

        QVERIFY(!first.Ended());
        first.Tell("exit");
        QCOMPARE(first.LinesUntilEnd(), QStringList({"name=Asha", "ended 0"}));
    }

    // A running copy that takes no hand-offs (none listening): the file's start is refused as
    // any second start is, rather than hanging or opening a second window.
    void fileForACopyThatDoesNotListenIsRefused() {
        const QString lock = LockPath("deaf");
        Copy first({"--lock", lock, "--hold"});
        QCOMPARE(first.NextLine(), QString("started"));
        Copy second({"--lock", lock, "--server", folder_.filePath("deaf.socket"), "--file",
                     ReadingFile("deaf.tbx", "Revati")});
        QCOMPARE(second.LinesUntilEnd(), QStringList({"already-running", RefusalLine, "ended 0"}));
        first.Tell("exit");
        QCOMPARE(first.LinesUntilEnd(), QStringList({"name=", "ended 0"}));
    }

    void fileGivenToTheFirstStartIsOpened_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a reading") << ReadingFile("first.tbx", "Pushya") << "showing Pushya";
        QTest::newRow("plain text") << WriteFile("first-plain.tbx", "Pushya\r\n") << CheckFileLine;
        QTest::newRow("empty file") << WriteFile("first-empty.tbx", "") << CheckFileLine;
        QDir(folder_.path()).mkpath("folder.tbx");
        QTest::newRow("a folder")
            << folder_.filePath("folder.tbx")
            << QString(
                   "message Tarabead|Please Check The File.\\n%1 is a folder, not a "
                   "file.|critical|ok")
                   .arg(folder_.filePath("folder.tbx"));
    }

    void fileGivenToTheFirstStartIsOpened() {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        Copy only({"--lock", LockPath("first-file"), "--server", folder_.filePath("first.socket"),
                   "--file", file});
        QCOMPARE(only.LinesUntilEnd(), QStringList({"started", shown, "name=", "ended 0"}));
    }

    // --version and --help answer on standard output and end, without a display; anything else
    // unexpected on the command line is a usage error.
    void commandLineAnswersWithoutAWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QString("tarabead %1\n")
                                          .arg(QLatin1String(tarabead::Version.data(),
                                                             qsizetype(tarabead::Version.size())))
                                   << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tarabead [FILE.tbx]"
                                << "";
        QTest::newRow("--help after a file")
            << QStringList{"some.tbx", "--help"} << 0 << "Usage: tarabead [FILE.tbx]"
            << "";
        QTest::newRow("--version into a full disk")
            << QStringList{"--version"} << 1 << ""
            << "tarabead: write error: No space left on device";
        QTest::newRow("two files") << QStringList{"a.tbx", "b.tbx"} << 2 << ""
                                   << "Only one reading file";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                        << "bogus";
    }

    void commandLineAnswersWithoutAWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"})
            environment.remove(name);
        // The answers come before any window system is asked for; usage errors may need one.
        if (exitCode != 2)
            environment.insert("QT_QPA_PLATFORM", "xcb");
        else
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        environment.insert("XDG_CONFIG_HOME", RuntimeFolder());
        program.setProcessEnvironment(environment);
        if (QByteArray(QTest::currentDataTag()).contains("full disk"))
            program.setStandardOutputFile("/dev/full");
        program.start(TARABEAD_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(WaitMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        if (output.isEmpty())
            QCOMPARE(out, QString());
        else
            QVERIFY2(out.startsWith(output), qPrintable(out));
        if (!error.isEmpty()) QVERIFY2(err.contains(error), qPrintable(err));
    }

    void twoCopiesStartingAtOnceLeaveExactlyOne_data() {
        QTest::addColumn<int>("round");
        for (int round = 1; round <= 6; ++round) {
            QTest::newRow(qPrintable(QString("race %1").arg(round))) << round;
        }
    }

    void twoCopiesStartingAtOnceLeaveExactlyOne() {
        QFETCH(int, round);
        const QString lock = LockPath(QString("race-%1").arg(round));
        const QString go = folder_.filePath(QString("go-%1").arg(round));
        std::vector<std::unique_ptr<Copy>> copies;
        for (int i = 0; i < 2; ++i) {
            copies.push_back(
                std::make_unique<Copy>(QStringList{"--lock", lock, "--go", go, "--hold"}));
        }
        for (auto& copy : copies) QCOMPARE(copy->NextLine(), QString("waiting"));
        QFile(go).open(QIODevice::WriteOnly);  // both are polling for it: they start together

        QStringList outcomes;
        for (auto& copy : copies) outcomes << copy->NextLine();
        QCOMPARE(outcomes.count("started"), 1);
        QCOMPARE(outcomes.count("already-running"), 1);

        auto& loser = copies[outcomes.indexOf("already-running")];
        auto& winner = copies[outcomes.indexOf("started")];
        QCOMPARE(loser->LinesUntilEnd(), QStringList({RefusalLine, "ended 0"}));
        QVERIFY(!winner->Ended());
        winner->Tell("exit");
        QCOMPARE(winner->LinesUntilEnd(), QStringList({"name=", "ended 0"}));
    }

    void killedCopyDoesNotLockTheUserOut() {
        const QString lock = LockPath("killed");
        {
            Copy crashed({"--lock", lock, "--hold"});
            QCOMPARE(crashed.NextLine(), QString("started"));
            crashed.Kill();
        }
        QVERIFY2(QFile::exists(lock), "a killed copy leaves its lock file behind");
        Copy next({"--lock", lock});
        QCOMPARE(next.LinesUntilEnd(), QStringList({"started", "name=", "ended 0"}));
    }

    // Where the owner's process cannot be seen (another process namespace), its lock counts as
    // held until it has not been refreshed for the stale time.
    void lockOfAnUnseenOwnerExpires_data() {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("acquired");
        const qint64 stale = tarabead::SingleInstanceLock::StaleAfter.count();
        QTest::newRow("refreshed just now") << qint64(0) << false;
        QTest::newRow("refreshed within the stale time") << stale / 2 << false;
        QTest::newRow("not refreshed for longer") << stale * 2 << true;
    }

    void lockOfAnUnseenOwnerExpires() {
        QFETCH(qint64, ageMs);
        QFETCH(bool, acquired);
        // A lock file as a copy that looks alive to the check would leave it: this very process
        // is named as its owner, but no file lock is held on it.
        const QString lock = LockPath(QString("unseen-%1").arg(ageMs));
        QByteArray contents;
        {
            QLockFile model(lock);
            QVERIFY(model.tryLock(0));
            QFile written(lock);
            QVERIFY(written.open(QIODevice::ReadOnly));
            contents = written.readAll();
        }
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        QVERIFY(file.flush());  // a later flush would make the file new again
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-ageMs),
                                 QFileDevice::FileModificationTime));
        file.close();

        tarabead::SingleInstanceLock next(lock);
        QCOMPARE(next.TryAcquire() == tarabead::SingleInstanceLock::Result::Acquired, acquired);
    }

    // What no live copy can have left in the lock's place counts as stale at once; a file being
    // written by a copy starting this instant (held, not yet named) does not.
    void leftoversThatNoCopyHoldsDoNotLockTheUserOut() {
        using tarabead::SingleInstanceLock;
        const QString emptyFolder = LockPath("empty-folder");
        QVERIFY(QDir().mkpath(emptyFolder));
        const QString garbage = WriteFile("garbage.lock", QByteArray("\x93\x07zq\xff\n\x01", 7));
        const QString empty = WriteFile("empty.lock", QByteArray());
        for (const QString& path : {emptyFolder, garbage, empty}) {
            SingleInstanceLock lock(path);
            QVERIFY2(lock.TryAcquire() == SingleInstanceLock::Result::Acquired, qPrintable(path));
        }

        const QString starting = WriteFile("starting.lock", QByteArray());
        const int fd = ::open(QFile::encodeName(starting).constData(), O_RDONLY);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        SingleInstanceLock racing(starting);
        QCOMPARE(racing.TryAcquire(), SingleInstanceLock::Result::HeldByAnotherCopy);
        ::close(fd);
        QVERIFY(QFile::exists(starting));
    }

    // A folder with something in it is never taken away: the program starts without the check
    // and says why, once, not at every start.
    void folderInTheLocksPlaceIsToldOnceAndKept() {
        const QString lock = LockPath("full-folder");
        QVERIFY(QDir().mkpath(lock + "/inside"));
        tarabead::testing::RecordingDialogService dialogs;
        tarabead::ScopedDialogService useRecorder(dialogs);
        tarabead::testing::TemporarySettings settings;
        const auto store = settings.Open();
        for (int start = 0; start < 2; ++start) {
            tarabead::StartupSequence startup(lock, *store, QDate(2026, 3, 1));
            QCOMPARE(startup.Run(), tarabead::StartupSequence::Outcome::MainWindowShown);
            QVERIFY(startup.MainWindow() && startup.MainWindow()->isVisible());
        }
        QCOMPARE(dialogs.MessageTexts(),
                 QStringList{QString("Tarabead cannot keep its lock file (%1 is a folder).\nIt "
                                     "runs all the same, but a second copy started while this "
                                     "one runs would not be stopped.")
                                 .arg(lock)});
        QVERIFY(QFileInfo(lock + "/inside").isDir());
    }

    void lockThatCannotBeMadeDoesNotKeepTheUserOut() {
        QFile blocker(folder_.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString lock = blocker.fileName() + "/tarabead.lock";
        tarabead::SingleInstanceLock probe(lock);
        QCOMPARE(probe.TryAcquire(), tarabead::SingleInstanceLock::Result::Unavailable);

        tarabead::testing::RecordingDialogService dialogs;
        tarabead::ScopedDialogService useRecorder(dialogs);
        tarabead::testing::TemporarySettings settings;
        const auto store = settings.Open();
        tarabead::StartupSequence startup(lock, *store, QDate(2026, 3, 1));
        QCOMPARE(startup.Run(), tarabead::StartupSequence::Outcome::MainWindowShown);
        QVERIFY(startup.MainWindow() && startup.MainWindow()->isVisible());
        QCOMPARE(dialogs.Messages.size(), std::size_t(1));
        QVERIFY(dialogs.Messages[0].Text.startsWith("Tarabead cannot keep its lock file"));
    }
};

QTEST_MAIN(StartupTest)
#include "Startup_test.moc"
