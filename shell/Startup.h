// The start-up of the desktop program, from the command line and the instance check to the main
// window.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "shell/FontWarmUp.h"
#include "shell/SingleInstanceLock.h"

class QSettings;
class QLocalServer;

namespace tarabead {

class frmMain;

/// Names the program for the settings store, the lock folder and the desktop. Call once, right
/// after the QApplication is made.
void ConfigureApplication();

/// The per-user lock file: in the user's runtime folder, else in the program's config folder.
QString DefaultInstanceLockPath();

/// The per-user local socket through which a second start hands a reading file to the running
/// copy: in the user's runtime folder, its name holding the user id.
QString DefaultHandOffServerName();

/// The text --version or --help asks for (arguments as given, the program's name first), or
/// nothing when neither is asked for. Needs no application object, so it answers without a
/// display.
std::optional<QString> ImmediateAnswer(const QStringList& arguments);

/// What the desktop program was asked to do by its command line (the window system's own
/// options already taken out).
struct CommandLine {
    QString File;   ///< a reading file to open, or empty
    QString Error;  ///< a usage error for standard error; the program then ends with status 2
};
CommandLine ParseCommandLine(const QStringList& arguments);

/// Runs the start-up and then owns what it made: the instance lock, the hand-off server and the
/// main window, all kept until the object is destroyed after the event loop ends.
class StartupSequence {
  public:
    enum class Outcome {
        MainWindowShown,  ///< run the event loop
        AlreadyRunning,   ///< another copy runs; the user has been told and this copy must end
        HandedOver,       ///< another copy runs and has taken the reading file; this copy ends
        HandOffRefused,   ///< another copy runs and refused the file (HandOffRefusal says why)
    };

    /// handOffServerName: the local socket of DefaultHandOffServerName, or empty for no hand-off;
    /// fileToOpen: a reading file from the command line, or empty.
    explicit StartupSequence(const QString& lockFilePath, const QString& handOffServerName = {},
                             const QString& fileToOpen = {});
    /// The same, with the update question on store and today instead of the user's settings
    /// store and the computer's date; the store must outlive Run().
    StartupSequence(const QString& lockFilePath, QSettings& store, QDate today);
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    Outcome Run();

    /// Why the running copy refused the reading file: its name and the reason, as in
    /// "x.tbx is not a reading"; empty unless Run returned HandOffRefused.
    const QString& HandOffRefusal() const { return handOffRefusal_; }

    /// The main window once Run has shown it, else null.
    frmMain* MainWindow() const { return mainWindow_.get(); }

  private:
    /// Sends the reading file to the running copy; true once that copy has taken it. A refusal
    /// sets handOffRefusal_.
    bool HandOverToRunningCopy();
    /// Says once why no lock could be made (problem), so that the user knows a second copy
    /// would not be caught; an empty problem forgets the one told before.
    void TellLockProblemOnce(const QString& problem);
    /// Listens for reading files handed over by later starts.
    void ListenForHandOffs();

    // First, so that the fonts are being read while everything else is made, and joined last.
    std::jthread fonts_ = StartFontDatabaseFilling();
    SingleInstanceLock lock_;
    QString serverName_;
    QString file_;
    QString handOffRefusal_;
    QSettings* store_ = nullptr;
    QDate today_;
    std::unique_ptr<frmMain> mainWindow_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace tarabead
