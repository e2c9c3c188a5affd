// A DialogService for tests: records every box the program would show and answers from a script,
// so no test ever waits for a person.
#pragma once

#include <QPrinter>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/DialogService.h"

namespace tarabead::testing {

struct RecordedMessage {
    QString Title;
    QString Text;
    MessageIcon Icon;
    MessageButtons Buttons;
};

struct RecordedFileDialog {
    FileDialogKind Kind;
    FileDialogRequest Request;
};

class RecordingDialogService final : public DialogService {
  public:
    std::vector<RecordedMessage> Messages;
    std::vector<RecordedFileDialog> FileDialogs;

    /// Answers given to the next questions, first to last. An Ok box is always answered Ok; a
    /// question with no scripted answer left is answered No, the answer that changes nothing.
    std::deque<MessageAnswer> Answers;
    /// Paths returned by the next file dialogs; an empty text (or none left) is a cancel.
    std::deque<QString> ChosenFiles;

    /// Runs while the next message box is "on screen", with the box's owner: stands for events a
    /// real box's event loop would deliver meanwhile. Used once, then cleared.
    std::function<void(QWidget* owner)> WhileNextMessageShows;

    MessageAnswer ShowMessage(QWidget* owner, const MessageRequest& request) override {
        Messages.push_back({request.Title, request.Text, request.Icon, request.Buttons});
        if (auto whileShown = std::exchange(WhileNextMessageShows, {})) whileShown(owner);
        if (request.Buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (Answers.empty()) return MessageAnswer::No;
        const MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    QString ChooseFile(QWidget*, FileDialogKind kind, const FileDialogRequest& request) override {
        FileDialogs.push_back({kind, request});
        if (ChosenFiles.empty()) return {};
        QString path = ChosenFiles.front();
        ChosenFiles.pop_front();
        return path;
    }

    /// Printer set-ups asked for, and the answers to give: true prints, false (or none left)
    /// cancels.
    int PrinterSetUps = 0;
    std::deque<bool> PrinterAnswers;

    bool SetUpPrinter(QWidget*, QPrinter&) override {
        ++PrinterSetUps;
        if (PrinterAnswers.empty()) return false;
        const bool answer = PrinterAnswers.front();
        PrinterAnswers.pop_front();
        return answer;
    }

    /// Print previews asked for. With PreviewPdf set, the preview's pages are drawn into that
    /// PDF file, as a preview would draw them on screen.
    int PrintPreviews = 0;
    QString PreviewPdf;

    void ShowPrintPreview(QWidget*, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override {
        ++PrintPreviews;
        if (PreviewPdf.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PreviewPdf);
        paint(printer);
    }

    /// Texts of the recorded messages, in order; handy for comparing whole sequences.
    QStringList MessageTexts() const {
        QStringList texts;
        for (const RecordedMessage& message : Messages) texts << message.Text;
        return texts;
    }

    void Clear() {
        Messages.clear();
        FileDialogs.clear();
    }
};

}  // namespace tarabead::testing
