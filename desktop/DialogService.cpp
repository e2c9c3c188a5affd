/*
 * Modal boxes go through two layers: Dialogs() returns a counting wrapper that marks each box open
 * with ModalBoxScope and forwards it to whatever CurrentService points at. That is the Qt service
 * by default, or the service of the innermost ScopedDialogService. OpenBoxes counts nested boxes.
 * WhenNoModalBoxOpen runs an action at once or queues it with its context. The scope that brings
 * the count back to zero reposts the queued actions through zero-delay timers. Guards must end in
 * reverse order, since each restores the pointer it found.
 */
#include "desktop/DialogService.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace tarabead {

namespace {

class QtDialogService final : public DialogService {
  public:
    MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request) override {
        const bool question = request.Buttons == MessageButtons::YesNo;
        // Any icon other than Critical is shown as Information.
        QMessageBox box(request.Icon == MessageIcon::Critical ? QMessageBox::Critical
                                                              : QMessageBox::Information,
                        request.Title, request.Text,
                        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
        // A file name or a web address in the text can be selected and copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (question) {
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        }
        // For a question, Esc or closing the window returns the escape button, No; for an Ok box
        // the result is not looked at.
        const int pressed = box.exec();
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
        // An empty name leaves the dialog's own choice.
        if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
        if (dialog.exec() != QDialog::Accepted) return {};
        // value(0) gives an empty text if no file came back.
        return dialog.selectedFiles().value(0);
    }

    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void ShowPrintPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override {
        QPrintPreviewDialog dialog(&printer, parent);
        // paint is captured by reference; this holds because exec returns before this method does.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&paint](QPrinter* target) { paint(*target); });
        // Tall enough to show a whole page at a readable size.
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // A 1920x1080 screen gives a width of min(1920, 810) = 810 and a height of 972.
            dialog.resize(std::min(available.width(), available.height() * 3 / 4),
                          available.height() * 9 / 10);
        }
        dialog.exec();
    }
};

// Returns the pointer itself, so ScopedDialogService can swap it.
DialogService*& CurrentService() {
    static QtDialogService qtService;
    static DialogService* current = &qtService;
    return current;
}

// Depth of boxes open at once; a box opened from another box's event loop adds one.
int& OpenBoxes() {
    static int count = 0;
    return count;
}

struct WaitingAction {
    // Becomes null when the context object is destroyed, which drops the action.
    QPointer<QObject> Context;
    std::function<void()> Action;
};

std::vector<WaitingAction>& WaitingActions() {
    static std::vector<WaitingAction> actions;
    return actions;
}

// Hands every box to the service in use, marking it open while it is shown.
class CountingDialogService final : public DialogService {
  public:
    MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request) override {
        // The scope is entered before forwarding, so code run from the box's event loop sees it
        // open.
        const ModalBoxScope open;
        return CurrentService()->ShowMessage(parent, request);
    }
    QString ChooseFile(QWidget* parent, FileDialogKind kind,
                       const FileDialogRequest& request) override {
        const ModalBoxScope open;
        return CurrentService()->ChooseFile(parent, kind, request);
    }
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override {
        const ModalBoxScope open;
        return CurrentService()->SetUpPrinter(parent, printer);
    }
    void ShowPrintPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override {
        const ModalBoxScope open;
        CurrentService()->ShowPrintPreview(parent, printer, paint);
    }
};

}  // namespace

DialogService& Dialogs() {
    static CountingDialogService counting;
    return counting;
}

ModalBoxScope::ModalBoxScope() { ++OpenBoxes(); }

ModalBoxScope::~ModalBoxScope() {
    // Only the scope that brings the count to zero runs the queue. The exchange empties it first,
    // so actions queued again go to a fresh list.
    if (--OpenBoxes() > 0 || WaitingActions().empty()) return;
    // Run from the event loop, after the box's own event loop and its caller have returned. An
    // action that opens a box of its own makes the ones after it wait again.
    for (WaitingAction& waiting : std::exchange(WaitingActions(), {})) {
        if (!waiting.Context) continue;
        QObject* context = waiting.Context.data();
        // The timer is tied to context and dies with it. Going back through WhenNoModalBoxOpen
        // checks again, since another box may have opened by then.
        QTimer::singleShot(0, context, [context, action = std::move(waiting.Action)] {
            WhenNoModalBoxOpen(context, action);
        });
    }
}

bool ModalBoxOpen() { return OpenBoxes() > 0; }

void WhenNoModalBoxOpen(QObject* context, std::function<void()> action) {
    if (!ModalBoxOpen()) {
        action();
        return;
    }
    WaitingActions().push_back({context, std::move(action)});
}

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

ScopedDialogService::~ScopedDialogService() { CurrentService() = previous_; }

}  // namespace tarabead
