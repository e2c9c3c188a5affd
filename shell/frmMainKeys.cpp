// The main window's key filters: which keys each text box takes, and text pasted, dropped or
// composed into a box that is not of its kind.
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <functional>
#include <string_view>

#include "core/InputRules.h"
#include "desktop/DialogService.h"
#include "shell/frmMain.h"

namespace tarabead {

namespace {

QString MessageText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The character code a keystroke types into a text box, or 0 for a key that types nothing:
// movement, Tab, Escape, and Ctrl shortcuts such as copy, cut, paste and undo. Mirrors the keys
// QLineEdit itself would insert as text; backspace, delete and Enter count as characters.
char32_t TypedCharacterCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return BackspaceCode;
        case Qt::Key_Delete:
            return DeleteCode;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EnterCode;
        default:
            break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return 0;
    }
    const QChar first = text.front();
    const bool typesText = first.isPrint() || first.category() == QChar::Other_Format ||
                           first.category() == QChar::Other_PrivateUse || first.isHighSurrogate();
    return typesText ? text.toUcs4().value(0) : 0;
}

// Keeps characters of the wrong family out of a text box whichever way they arrive. Typed keys
// are refused earlier, by the key filter, with its message; text that is pasted, dropped or
// composed by an input method is refused here, and onRefused tells the user once the edit has
// been undone. (Text the program sets itself is expected to pass; if it did not, the user would
// be told the same.)
class FamilyValidator final : public QValidator {
  public:
    FamilyValidator(KeyFamily family, QObject* parent, std::function<void()> onRefused)
        : QValidator(parent), family_(family), onRefused_(std::move(onRefused)) {}

    State validate(QString& input, int&) const override {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()),
                                       static_cast<std::size_t>(input.size()));
        if (TextAccepted(family_, text)) return Acceptable;
        // Queued: the line edit is still in the middle of undoing the edit.
        QMetaObject::invokeMethod(parent(), onRefused_, Qt::QueuedConnection);
        return Invalid;
    }

  private:
    KeyFamily family_;
    std::function<void()> onRefused_;
};

}  // namespace

void frmMain::InstallKeyFilters() {
    for (QLineEdit* box : {txtName, txtCity, txtState, txtCountry}) {
        box->installEventFilter(this);
        box->setValidator(new FamilyValidator(KeyFamily::Letters, this, [this, box] {
            RefuseInsertedText(box, KeyFamily::Letters);
        }));
    }
    for (QLineEdit* box : {txtLatDeg, txtLatMin, txtLonDeg, txtLonMin}) {
        box->installEventFilter(this);
        box->setValidator(new FamilyValidator(
            KeyFamily::Digits, this, [this, box] { RefuseInsertedText(box, KeyFamily::Digits); }));
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const char32_t code = TypedCharacterCode(*static_cast<QKeyEvent*>(event));
        if (box && code != 0) {
            int keyAscii = static_cast<int>(code);
            if (DispatchKeyPress(box, keyAscii) && keyAscii == 0) return true;
        }
    }
    return HelpMenuWindow::eventFilter(watched, event);
}

bool frmMain::DispatchKeyPress(QLineEdit* box, int& keyAscii) {
    using Handler = void (frmMain::*)(int&);
    const std::pair<QLineEdit*, Handler> handlers[] = {
        {txtName, &frmMain::txtName_KeyPress},     {txtCity, &frmMain::txtCity_KeyPress},
        {txtState, &frmMain::txtState_KeyPress},   {txtCountry, &frmMain::txtCountry_KeyPress},
        {txtLatDeg, &frmMain::txtLatDeg_KeyPress}, {txtLatMin, &frmMain::txtLatMin_KeyPress},
        {txtLonDeg, &frmMain::txtLonDeg_KeyPress}, {txtLonMin, &frmMain::txtLonMin_KeyPress},
    };
    for (const auto& [owner, handler] : handlers) {
        if (owner == box) {
            (this->*handler)(keyAscii);
            return true;
        }
    }
    return false;
}

void frmMain::txtName_KeyPress(int& keyAscii) { LetterKeyPress(txtName, keyAscii); }
void frmMain::txtCity_KeyPress(int& keyAscii) { LetterKeyPress(txtCity, keyAscii); }
void frmMain::txtState_KeyPress(int& keyAscii) { LetterKeyPress(txtState, keyAscii); }
void frmMain::txtCountry_KeyPress(int& keyAscii) { LetterKeyPress(txtCountry, keyAscii); }
void frmMain::txtLatDeg_KeyPress(int& keyAscii) { DigitKeyPress(txtLatDeg, keyAscii); }
void frmMain::txtLatMin_KeyPress(int& keyAscii) { DigitKeyPress(txtLatMin, keyAscii); }
void frmMain::txtLonDeg_KeyPress(int& keyAscii) { DigitKeyPress(txtLonDeg, keyAscii); }
void frmMain::txtLonMin_KeyPress(int& keyAscii) { DigitKeyPress(txtLonMin, keyAscii); }

void frmMain::LetterKeyPress(QLineEdit* box, int& keyAscii) {
    if (KeyCodeAccepted(KeyFamily::Letters, static_cast<char32_t>(keyAscii))) return;
    keyAscii = 0;
    ShowMessage(this, MessageText(OnlyLettersMessage), MessageIcon::Critical);
    box->setFocus();
}

void frmMain::DigitKeyPress(QLineEdit*, int& keyAscii) {
    if (KeyCodeAccepted(KeyFamily::Digits, static_cast<char32_t>(keyAscii))) return;
    keyAscii = 0;
    ShowMessage(this, MessageText(OnlyNumbersMessage), MessageIcon::Critical);
}

void frmMain::RefuseInsertedText(QLineEdit* box, KeyFamily family) {
    ShowMessage(this, MessageText(RefusedCharacterMessage(family)), MessageIcon::Critical);
    if (family == KeyFamily::Letters) box->setFocus();
}

}  // namespace tarabead
