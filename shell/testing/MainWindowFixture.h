// For window tests: a main window on screen with the message boxes and file dialogs recorded
// instead of shown, set up before each test and taken down after it with any reading it opened.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <optional>

#include "desktop/testing/RecordingDialogService.h"
#include "result/frmTarabeadResult.h"
#include "shell/frmMain.h"

namespace tarabead::testing {

class MainWindowFixture {
  public:
    RecordingDialogService Dialogs;
    std::unique_ptr<frmMain> Main;

    /// A fresh main window, shown; boxes and dialogs go to Dialogs from now on.
    void SetUp() {
        Dialogs.Clear();
        Dialogs.ChosenFiles.clear();
        Dialogs.Answers.clear();
        useRecorder_.emplace(Dialogs);
        Main = std::make_unique<frmMain>();
        Main->show();
    }

    /// The result window, if a reading is on screen, goes Back and is unloaded; then the main
    /// window goes and boxes are shown again.
    void TearDown() {
        if (frmTarabeadResult* shown = frmTarabeadResult::Loaded()) shown->cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Main.reset();
        useRecorder_.reset();
    }

  private:
    std::optional<ScopedDialogService> useRecorder_;
};

}  // namespace tarabead::testing
