// Help, web links, the update question and its stored date, and the end of the program.
#include "desktop/modHelp.h"

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QSettings>
#include <QWidget>
#include <string>
#include <utility>

#include "core/UpdateRule.h"
#include "core/modRTB.h"
#include "desktop/DesktopServices.h"
#include "desktop/DialogService.h"
#include "desktop/UserSettings.h"
#include "desktop/WebPages.h"

namespace tarabead::modHelp {

namespace {

// Shared by EndApplication, ApplicationEnding and ScopedEndProcess: ending turns true on the first
// EndApplication and stays true, and endProcess is the final step, which by default leaves the
// event loop with exit code 0.
struct EndState {
    bool ending = false;
    std::function<void()> endProcess = [] { QCoreApplication::exit(0); };
};

// A function-local static, so there is one state per process and it exists on first use, whatever
// order other statics are built in.
EndState& State() {
    static EndState state;
    return state;
}

// The update question's place in the settings store. The key is stored encoded, like the value.
constexpr char UpdateSettingsGroup[] = "Settings";
// Only the Encoded form of this word ever becomes part of a store key.
constexpr char LastQuestionWord[] = "Duration";

// Encoded and Decoded hand modRTB the text as Latin-1 bytes and rebuild it from the returned byte
// count, so zero bytes inside the result are kept.
QString Encoded(const QString& text) {
    const std::string latin1 = modRTB::EncodeText(text.toLatin1().toStdString());
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

QString Decoded(const QString& text) {
    const std::string latin1 = modRTB::DecodeText(text.toLatin1().toStdString());
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// QSettings reads '/' as a group separator, so this puts the encoded word inside the group
// "Settings".
QString LastQuestionKey() {
    return QString::fromLatin1(UpdateSettingsGroup) + QLatin1Char('/') +
           Encoded(QString::fromLatin1(LastQuestionWord));
}

// sync writes the date to the file at once rather than whenever the store is next flushed or
// destroyed.
void StoreQuestionDate(QSettings& store, CalendarDate today) {
    store.setValue(LastQuestionKey(), Encoded(QString::fromStdString(StoredDateText(today))));
    store.sync();
}

// Windows the user knows as windows; menus, tool tips and similar popups are not unloaded.
bool IsProgramWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

}  // namespace

// The list of windows is taken before any is closed, and each close may call back into here.
void EndApplication() {
    EndState& state = State();
    // A nested call from a close handler, or any later call, stops here; only the outermost call
    // reaches endProcess.
    if (state.ending) return;
    // Set before any window closes, so close handlers that call EndApplication already see it.
    state.ending = true;

    // A close handler may delete other windows, so each one is looked at through a guard.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (IsProgramWindow(widget)) windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows) {
        // A guard that another window's close handler deleted reads null and is skipped.
        if (window) window->close();
    }
    state.endProcess();
}

bool ApplicationEnding() { return State().ending; }

// std::exchange installs the new step and re-arms ending, keeping both old values; the
// initialisers run in the declared member order.
ScopedEndProcess::ScopedEndProcess(std::function<void()> endProcess)
    : previousStep_(std::exchange(State().endProcess, std::move(endProcess))),
      previousEnding_(std::exchange(State().ending, false)) {}

// Puts back both values, so code after the guard, such as the next test, sees the state from
// before it.
ScopedEndProcess::~ScopedEndProcess() {
    State().endProcess = std::move(previousStep_);
    State().ending = previousEnding_;
}

void OpenHomePage() { OpenExternalUrl(help::WebPageAddress(help::WebPage::Home)); }
void OpenHelpPage() { OpenExternalUrl(help::WebPageAddress(help::WebPage::Help)); }
void OpenDownloadPage() { OpenExternalUrl(help::WebPageAddress(help::WebPage::Download)); }
void OpenDonatePage() { OpenExternalUrl(help::WebPageAddress(help::WebPage::Donate)); }

void CheckForUpdate(QSettings& store, QDate today) {
    const QString stored = Decoded(store.value(LastQuestionKey()).toString());
    // The status is checked after the read, so an unreadable store returns before anything is
    // written.
    if (store.status() != QSettings::NoError) return;
    const CalendarDate date{today.year(), today.month(), today.day()};
    // UpdateQuestionStep chooses the case: StoreToday on a first start, Nothing within the 14
    // days, StopUnreadable for a stored value that is no date.
    switch (UpdateQuestionStep(stored.toStdString(), date)) {
        case UpdateStep::StoreToday:
            StoreQuestionDate(store, date);
            return;
        case UpdateStep::Nothing:
        case UpdateStep::StopUnreadable:
            return;
        case UpdateStep::AskAndStoreToday:
            break;
    }

    const MessageAnswer answer =
        ShowMessage(nullptr,
                    QStringLiteral("There maybe an update to this software available\n"
                                   "Do you want to check for an update?"),
                    MessageIcon::Information, MessageButtons::YesNo);
    // The date is stored before the answer is acted on, so a No and a Yes that fails to open a
    // browser both wait another 14 days.
    StoreQuestionDate(store, date);
    if (answer == MessageAnswer::Yes) OpenDownloadPage();
}

void CheckForUpdate() {
    // The store stays open until this function returns, which covers the whole check.
    const auto store = help::OpenUserSettings();
    CheckForUpdate(*store, QDate::currentDate());
}

}  // namespace tarabead::modHelp
