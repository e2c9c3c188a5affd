/*
 * Shows message boxes, file dialogs and print dialogs through whichever DialogService is current,
 * starting with a Qt-backed one. Dialogs() and the ShowMessage helper both read the current
 * pointer, which ScopedDialogService swaps in for its lifetime and restores on destruction, so
 * callers never choose an implementation themselves.
 */
#include "shell/services/DialogService.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tarabead {

namespace {

class QtDialogService final : public DialogService {
  public:
    MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request) override {
        const bool question = request.Buttons == MessageButtons::YesNo;
        QMessageBox box(request.Icon == MessageIcon::Critical ? QMessageBox::Critical
                                                              : QMessageBox::Information,
                        request.Title, request.Text,
                        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
        if (question) {
            box.setDefaultButton(QMessageBox::Yes);
            // Escape or closing the box therefore reads as No, and Enter as Yes.
            box.setEscapeButton(QMessageBox::No);
        }
        const int pressed = box.exec();
        // An OK-only box reports Ok however it was closed.
        if (!question) return MessageAnswer::Ok;
        return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }

    QString ChooseFile(QWidget* parent, FileDialogKind kind,
                       const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.Title, request.Directory, request.NameFilter);
        if (kind == FileDialogKind::Open) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            // Qt asks before replacing an existing file unless told otherwise.
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        dialog.setDefaultSuffix(request.DefaultSuffix);
        // Cancelling yields an empty string.
        if (dialog.exec() != QDialog::Accepted) return {};
        // value(0) returns an empty string rather than failing if the selection list is empty.
        return dialog.selectedFiles().value(0);
    }

    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Returns a reference to the pointer itself so ScopedDialogService can reassign it; it starts at
// the static Qt service.
DialogService*& CurrentService() {
    static QtDialogService qtService;
    static DialogService* current = &qtService;
    return current;
}

}  // namespace

DialogService& Dialogs() { return *CurrentService(); }

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons) {
    MessageRequest request;
    request.Text = text;
    request.Icon = icon;
    request.Buttons = buttons;
    return Dialogs().ShowMessage(parent, request);
}

ScopedDialogService::ScopedDialogService(DialogService& service) : previous_(CurrentService()) {
    CurrentService() = &service;
}

// Restores the pointer saved at construction, so nested scopes must end in reverse order or an
// older service is reinstated.
ScopedDialogService::~ScopedDialogService() { CurrentService() = previous_; }

}  // namespace tarabead
