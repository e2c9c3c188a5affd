// The main window as a user meets it: what a fresh window shows, which keys each text box takes,
// how a reading request checks the input, and how closing the window ends the program.
#include "shell/frmMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <optional>

#include "desktop/WindowConventions.h"
#include "desktop/modHelp.h"
#include "desktop/testing/MenuAccessKeys.h"
#include "desktop/testing/RecordingDialogService.h"
#include "places/Atlas.h"

using tarabead::frmMain;
using tarabead::MessageButtons;
using tarabead::MessageIcon;

namespace {

// Drives a real frmMain the way a user would and checks what it shows and does. A recording dialog
// service is installed once for the whole run, so every message box and file dialog the window
// raises can be read back from dialogs_. A scoped end-process hook turns each request to end the
// program into a count in endCount_. init builds and shows a fresh window before each test, and
// cleanup destroys it. Most tests pair a _data table with a body that fetches one row at a time.
// Small helpers fill the fields, press keys, choose dates and name the focused control, so each
// test only states its own input and expectations.
const QStringList LetterBoxes = {"txtName", "txtCity", "txtState", "txtCountry"};
// The four coordinate boxes. The fresh-window test expects each of them to hold at most three
// characters, while the letter boxes keep QLineEdit's default length of 32767.
const QStringList DigitBoxes = {"txtLatDeg", "txtLatMin", "txtLonDeg", "txtLonMin"};

// Sends the press and the release straight to the box with sendEvent, so the key filter sees
// exactly the key code, text and modifiers that a table row gives, even a combination such as
// Ctrl+Alt with a plain letter. Both events are handled before the call returns, but queued work,
// such as the validator's refusal message, still needs processEvents.
void PressKey(QWidget* target, int key, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Qt will not uncheck the only checked button of an auto-exclusive set, so exclusivity is turned
// off just long enough to clear it. This leaves a North/South or East/West pair with no choice at
// all, which is the state ValidateInput must report.
void Uncheck(QRadioButton* button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

}  // namespace

// QtTest runs the private slots in order: initTestCase once, and init and cleanup around every
// other slot. A slot whose name ends in _data supplies the rows for the slot of the same name
// without the suffix.
class frmMainTest : public QObject {
    Q_OBJECT

  private:
    // Lives as long as the test object, so it outlasts every window. Each test reads only its own
    // records because init clears it.
    tarabead::testing::RecordingDialogService dialogs_;
    // Kept optional so that it can be emplaced with dialogs_ in initTestCase and stay installed
    // for the whole run.
    std::optional<tarabead::ScopedDialogService> useRecorder_;
    // Emplaced again for each test, so the counter hook is tied to that test's window. cleanup
    // resets it only after the window is gone, so the hook is still in place while the window is
    // destroyed.
    std::optional<tarabead::modHelp::ScopedEndProcess> endProcess_;
    // How many times the window asked the program to end. The shortcut and closing tests expect
    // exactly one.
    int endCount_ = 0;
    // Owned here so that every test starts from a newly built window and cleanup can destroy it at
    // a known point.
    std::unique_ptr<frmMain> window_;

    // Finds a box by its objectName. The result is used without a null check, so the names in
    // LetterBoxes, DigitBoxes and the tables must match the window's objects.
    QLineEdit* Box(const QString& name) { return window_->findChild<QLineEdit*>(name); }

    // Everything a request needs, so that a test can empty just the fields it is about.
    void FillEveryField() {
        // Every digit value fits the three-character limit of its box. The name contains a blank,
        // which the letter family accepts, as the "letters: blank" row shows.
        window_->txtName->setText("Asha Rao");
        window_->txtLatDeg->setText("18");
        window_->txtLatMin->setText("31");
        window_->txtLonDeg->setText("73");
        window_->txtLonMin->setText("51");
        window_->txtCity->setText("Pune");
        window_->txtState->setText("Maharashtra");
        window_->txtCountry->setText("India");
    }

    // The day and month lists begin at 1 and January, so each index is the value minus one: 29
    // February becomes indexes 28 and 1. The year list starts at 1905, so a year is found by its
    // text instead. For 2000 that is index 95. A year outside the list makes findText return -1,
    // and the comparison then fails.
    void ChooseDate(int day, int month, int year) {
        window_->cboDate->setCurrentIndex(day - 1);
        window_->cboMonth->setCurrentIndex(month - 1);
        window_->cboYear->setCurrentIndex(window_->cboYear->findText(QString::number(year)));
        QCOMPARE(window_->cboYear->currentText(), QString::number(year));
    }

    // Returns an empty name when nothing in the window has focus, so a focus comparison fails
    // instead of dereferencing null.
    QString FocusName() const {
        return window_->focusWidget() ? window_->focusWidget()->objectName() : QString();
    }

  private slots:
    // Installed once, before any window is built, so even a window's first messages reach the
    // recorder.
    void initTestCase() { useRecorder_.emplace(dialogs_); }

    // The window must be exposed before focus and key tests can rely on it. Clearing the recorder
    // after the window is shown drops anything raised while it was built, so each test sees only
    // the messages it caused.
    void init() {
        endCount_ = 0;
        endProcess_.emplace([this] { ++endCount_; });
        window_ = std::make_unique<frmMain>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        dialogs_.Clear();
    }

    // The window goes first, then the end hook, so the hook still counts anything the window's
    // destruction asks for.
    void cleanup() {
        window_.reset();
        endProcess_.reset();
    }

    // Counts follow from the ranges. Years 1905 to 2050 inclusive give 2050 − 1905 + 1 = 146
    // items. Hours 0 to 24 give 25 items, because 24 is a listed hour.
    void freshWindowShowsTheFirstOfEveryList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("days") << "cboDate" << 31 << "1"
                              << "31";
        QTest::newRow("months") << "cboMonth" << 12 << "January"
                                << "December";
        QTest::newRow("years") << "cboYear" << 146 << "1905"
                               << "2050";
        QTest::newRow("hours, 24 included") << "cboHour" << 25 << "0"
                                            << "24";
        QTest::newRow("minutes") << "cboMinute" << 60 << "0"
                                 << "59";
        QTest::newRow("zones") << "cboTimeZone" << 71 << "Alaska/Hawaii Daylight Time,AHDT,-9.0"
                               << "Yukon War Time,YWT,-8.0";
    }

    // Besides the first and last items, this checks that the list cannot be typed into and that
    // its last item can really be selected.
    void freshWindowShowsTheFirstOfEveryList() {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        auto* combo = window_->findChild<QComboBox*>(list);
        QVERIFY(combo);
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), first);
        QCOMPARE(combo->itemText(count - 1), last);
        QVERIFY2(!combo->isEditable(), "lists are pick-only");
        combo->setCurrentIndex(count - 1);
        QCOMPARE(combo->currentText(), last);
    }

    void freshWindowHasEmptyBoxesAndDesignedChoices() {
        QCOMPARE(window_->windowTitle(), QString("Tarabead v1.20"));
        for (const QString& name : LetterBoxes + DigitBoxes) {
            QVERIFY2(Box(name)->text().isEmpty(), qPrintable(name));
            // 32767 is QLineEdit's own default, so only the digit boxes carry a limit of their
            // own.
            QCOMPARE(Box(name)->maxLength(), DigitBoxes.contains(name) ? 3 : 32767);
        }
        QVERIFY(window_->optLat[0]->isChecked());
        QVERIFY(!window_->optLat[1]->isChecked());
        QVERIFY(window_->optLong[0]->isChecked());
        QVERIFY(!window_->optLong[1]->isChecked());
        QVERIFY(!window_->chkDST->isChecked());
        QCOMPARE(window_->cboMonth->itemText(5), QString("June"));
        // The zone list mixes spacing styles, "Indian Time, IST, +5.3" here against "Yukon War
        // Time,YWT,-8.0", and items are compared exactly as they appear.
        QCOMPARE(window_->cboTimeZone->itemText(34), QString("Indian Time, IST, +5.3"));

        // Captions, with "&" before the access key and "&&" for a shown ampersand.
        QCOMPARE(window_->cmdCalculate->text(), QString("&Get My Tarabead Reading"));
        QCOMPARE(window_->cmdOpen->text(), QString("&Open Previously Saved Reading"));
        QCOMPARE(window_->Command1->text(), QString("Click here to find Latitude && Longitude"));
        QCOMPARE(window_->lblHeading->text(),
                 QString("Enter your name and date of birth to get your Tarabead Reading!"));
        QCOMPARE(window_->optLat[1]->text(), QString("South"));
        QCOMPARE(window_->optLong[1]->text(), QString("West"));
        // Label8 holds rich text with a link, which is also why it is counted among the
        // interactive controls further down.
        QVERIFY(window_->Label8->text().contains("<a href"));
    }

    // Separators are rendered as "---", so the comparison checks where each separator sits as well
    // as the captions around it.
    void menusHoldTheirItemsInOrder() {
        const auto captions = [](const QList<QAction*>& actions) {
            QStringList texts;
            for (const QAction* action : actions) {
                texts << (action->isSeparator() ? QString("---") : action->text());
            }
            return texts;
        };
        QCOMPARE(captions(window_->menuBar()->actions()),
                 QStringList({"&File", "&Help", "Donate"}));
        // Donate sits directly on the menu bar, so triggering it must act at once instead of
        // opening a submenu.
        QVERIFY2(!window_->mnuDonate->menu(), "Donate is a menu-bar item without sub-items");
        QCOMPARE(captions(window_->mnuFile->actions()),
                 QStringList({"Get My &Rasi Chart", "&Open...", "Open Re&cent", "---", "&Exit"}));
        QCOMPARE(captions(window_->mnuHelp->actions()),
                 QStringList({"&Online Help", "&Visit Us Online", "---",
                              "Check for Software &Update", "---", "&About Software"}));
    }

    void tabKeyVisitsTheFieldsInFormOrder() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->txtName->setFocus();
        QStringList visited{FocusName()};
        // Stops when focus comes back to the first field, or after 30 presses, so a tab chain that
        // never cycles back cannot loop forever.
        for (int i = 0; i < 30 && visited.size() < 30; ++i) {
            QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
            if (FocusName() == visited.front()) break;
            visited << FocusName();
        }
        QCOMPARE(visited.mid(0, 14),
                 QStringList({"txtName", "cboDate", "cboMonth", "cboYear", "cboHour", "cboMinute",
                              "cboTimeZone", "txtLatDeg", "txtLatMin", "txtLonDeg", "txtLonMin",
                              "txtCity", "txtState", "txtCountry"}));
        // The other controls follow as they stand in the window: the box under the zone list,
        // the directions beside the coordinates (the arrow keys choose within a pair), the search
        // under the place, then the commands and the link below the form.
        QCOMPARE(visited.mid(14), QStringList({"chkDST", "optLat_0", "optLong_0", "Command1",
                                               "cmdCalculate", "cmdOpen", "Label8"}));
        // From chkDST onward, each control must lie lower than the one before it, or start at or
        // beyond its right edge. For example, a control at x=100 that is 80 wide allows the next
        // one on the same row only from x=180 onward.
        for (int i = 14; i + 1 < visited.size(); ++i) {
            QWidget* before = window_->findChild<QWidget*>(visited[i]);
            QWidget* after = window_->findChild<QWidget*>(visited[i + 1]);
            const QPoint a = before->mapTo(window_.get(), QPoint());
            const QPoint b = after->mapTo(window_.get(), QPoint());
            // Reading order: down the page, or on to the right (the same row, or the next
            // column).
            QVERIFY2(b.y() > a.y() || b.x() >= a.x() + before->width(),
                     qPrintable(visited[i] + " before " + visited[i + 1]));
        }
    }

    // A screen reader announces each drop-down list by its own name, and its selected item as
    // the value. (Qt's own description gives the selected item as the name.)
    void dateAndTimeListsAreNamedForScreenReaders_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("day") << "cboDate"
                             << "Day of birth"
                             << "1";
        QTest::newRow("month") << "cboMonth"
                               << "Month of birth"
                               << "January";
        QTest::newRow("year") << "cboYear"
                              << "Year of birth"
                              << "1905";
        QTest::newRow("hour") << "cboHour"
                              << "Hour of birth"
                              << "0";
        QTest::newRow("minute") << "cboMinute"
                                << "Minute of birth"
                                << "0";
        QTest::newRow("zone") << "cboTimeZone"
                              << "Time zone"
                              << "Alaska/Hawaii Daylight Time,AHDT,-9.0";
    }

    // Qt's default accessible text for a combo box would give the selected item as the name. These
    // checks show the name stays fixed while the value follows the selection.
    void dateAndTimeListsAreNamedForScreenReaders() {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(QString, value);
        auto* box = window_->findChild<QComboBox*>(list);
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(box);
        QVERIFY(described);
        QCOMPARE(described->role(), QAccessible::ComboBox);
        QCOMPARE(described->text(QAccessible::Name), name);
        QCOMPARE(described->text(QAccessible::Value), value);
        // Changing the selection must change only the value that is announced, never the name.
        box->setCurrentIndex(2);
        QCOMPARE(described->text(QAccessible::Name), name);
        QCOMPARE(described->text(QAccessible::Value), box->itemText(2));
        // The list of items is still there to be read and chosen from.
        QCOMPARE(described->childCount(), 1);
        // The single child is the popup's item view, so the list can still be read and opened
        // through accessibility.
        QCOMPARE(described->child(0)->object(), static_cast<QObject*>(box->view()));
        QVERIFY(described->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Hints and notes are quieter than the text around them, but read at 4.5:1 at least.
    void hintsAndNotesAreReadable() {
        // Longitude 73°51' against the first zone row, −9 hours, makes the zone hint appear, so
        // its colours are checked too.
        window_->txtLonDeg->setText("73");
        window_->txtLonMin->setText("51");
        QVERIFY(!window_->lblZoneHint->text().isEmpty());  // the zone is far from Pune's own time
        // Each visible, non-empty label is measured against the window background. Rich-text
        // labels also have their link colour checked, because the link is drawn in a different
        // colour from the text.
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window_.get())) continue;
            const QColor text = label->palette().color(label->foregroundRole());
            const QColor background = label->palette().color(QPalette::Window);
            QVERIFY2(tarabead::help::ContrastRatio(text, background) >= 4.5,
                     qPrintable(QString("%1: %2")
                                    .arg(label->objectName())
                                    .arg(tarabead::help::ContrastRatio(text, background))));
            if (label->textFormat() == Qt::RichText) {
                const QColor link = label->palette().color(QPalette::Link);
                QVERIFY2(tarabead::help::ContrastRatio(link, background) >= 4.5,
                         qPrintable(QString("%1 link: %2")
                                        .arg(label->objectName())
                                        .arg(tarabead::help::ContrastRatio(link, background))));
            }
        }
        // Placeholder text is measured against the box's Base colour, not the window's, because it
        // is drawn inside the field.
        for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
            if (box->placeholderText().isEmpty()) continue;
            const double ratio =
                tarabead::help::ContrastRatio(box->palette().color(QPalette::PlaceholderText),
                                              box->palette().color(QPalette::Base));
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(box->objectName()).arg(ratio)));
        }
        // The hints stay quieter than the fields' own text.
        QVERIFY(window_->lblZoneHint->palette().color(QPalette::WindowText) !=
                window_->palette().color(QPalette::WindowText));
    }

    void everyControlHasAnAccessibleName() {
        // Only named, interactive kinds are checked: edits, lists, buttons and the link label.
        // Widgets whose parent is a combo box are skipped, because they belong to the list's own
        // inner parts.
        for (QWidget* control : window_->centralWidget()->findChildren<QWidget*>()) {
            const bool interactive =
                qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QAbstractButton*>(control) || control == window_->Label8;
            if (!interactive || control->parent()->inherits("QComboBox")) continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void keyFilterLetsThroughOnlyItsFamily_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("kept");  // what the box holds afterwards
        QTest::addColumn<QString>("message");

        const QString letters = "Please enter only letters";
        const QString numbers = "Please enter only numbers";
        // Builds one row and gives the modifiers a default, so most rows can leave them out.
        const auto row = [](const char* name, const QStringList& boxes, int key,
                            const QString& text, const QString& kept, const QString& message,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << boxes << key << text << modifiers << kept << message;
        };
        row("letters: capital A", LetterBoxes, Qt::Key_A, "A", "A", "");
        row("letters: small z", LetterBoxes, Qt::Key_Z, "z", "z", "");
        row("letters: blank", LetterBoxes, Qt::Key_Space, " ", " ", "");
        // Some keyboards report AltGr as Ctrl+Alt. TypedCharacterCode refuses only plain Ctrl and
        // Ctrl+Shift, so this "q" still counts as typed and is kept.
        row("letters: AltGr letter", LetterBoxes, Qt::Key_Q, "q", "q", "",
            Qt::AltModifier | Qt::ControlModifier);
        row("letters: digit 5", LetterBoxes, Qt::Key_5, "5", "", letters);
        row("letters: hyphen", LetterBoxes, Qt::Key_Minus, "-", "", letters);
        row("letters: apostrophe", LetterBoxes, Qt::Key_Apostrophe, "'", "", letters);
        row("letters: full stop", LetterBoxes, Qt::Key_Period, ".", "", letters);
        row("letters: comma", LetterBoxes, Qt::Key_Comma, ",", "", letters);
        // An accented letter is refused by the letter family, just like a digit or punctuation
        // mark.
        row("letters: e acute", LetterBoxes, Qt::Key_Eacute, QString(QChar(0xE9)), "", letters);
        row("letters: sharp s", LetterBoxes, Qt::Key_ssharp, QString(QChar(0xDF)), "", letters);
        // Key_unknown shows that the decision rests on the text the key produces, not on the key
        // code.
        row("letters: Greek alpha", LetterBoxes, Qt::Key_unknown, QString(QChar(0x3B1)), "",
            letters);
        // Return is mapped to EnterCode before any text or modifier is looked at. Neither family
        // accepts it, so it draws the message.
        row("letters: Enter", LetterBoxes, Qt::Key_Return, "\r", "", letters);
        // The keypad modifier does not matter here, because Key_Enter is mapped to EnterCode
        // before the modifiers are checked.
        row("letters: keypad Enter", LetterBoxes, Qt::Key_Enter, "\r", "", letters,
            Qt::KeypadModifier);
        row("digits: 0", DigitBoxes, Qt::Key_0, "0", "0", "");
        row("digits: 9", DigitBoxes, Qt::Key_9, "9", "9", "");
        row("digits: minus sign", DigitBoxes, Qt::Key_Minus, "-", "", numbers);
        row("digits: plus sign", DigitBoxes, Qt::Key_Plus, "+", "", numbers);
        row("digits: full stop", DigitBoxes, Qt::Key_Period, ".", "", numbers);
        row("digits: comma", DigitBoxes, Qt::Key_Comma, ",", "", numbers);
        row("digits: blank", DigitBoxes, Qt::Key_Space, " ", "", numbers);
        row("digits: letter a", DigitBoxes, Qt::Key_A, "a", "", numbers);
        row("digits: one half", DigitBoxes, Qt::Key_onehalf, QString(QChar(0xBD)), "", numbers);
        // A digit from another script is refused in the digit boxes, like the vulgar fraction
        // above.
        row("digits: Arabic-Indic three", DigitBoxes, Qt::Key_unknown, QString(QChar(0x663)), "",
            numbers);
        row("digits: Enter", DigitBoxes, Qt::Key_Return, "\r", "", numbers);
        // Keys that type nothing are not characters: no message, nothing inserted.
        row("any: Escape", LetterBoxes + DigitBoxes, Qt::Key_Escape, "\x1b", "", "");
        // Any key held with Ctrl alone yields 0 whatever its text, so shortcuts never reach the
        // family check.
        row("any: copy shortcut", LetterBoxes + DigitBoxes, Qt::Key_C, "\x03", "", "",
            Qt::ControlModifier);
        row("any: select-all shortcut", LetterBoxes + DigitBoxes, Qt::Key_A, "\x01", "", "",
            Qt::ControlModifier);
        // An arrow key carries no text, so it is passed on as a movement key.
        row("any: arrow key", LetterBoxes + DigitBoxes, Qt::Key_Left, "", "", "");
    }

    void keyFilterLetsThroughOnlyItsFamily() {
        QFETCH(QStringList, boxes);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        for (const QString& name : boxes) {
            QLineEdit* box = Box(name);
            box->setFocus();
            // The recorder is cleared for each box, so a message left over from one box cannot
            // count for the next.
            dialogs_.Clear();
            PressKey(box, key, text, modifiers);
            // Lets any queued refusal from the validator arrive before the messages are compared.
            QCoreApplication::processEvents();
            QCOMPARE(box->text(), kept);
            QCOMPARE(dialogs_.MessageTexts(),
                     message.isEmpty() ? QStringList() : QStringList{message});
            if (!message.isEmpty()) {
                QCOMPARE(dialogs_.Messages[0].Title, QString("Tarabead"));
                QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
                QCOMPARE(dialogs_.Messages[0].Buttons, MessageButtons::Ok);
            }
            // Focus must stay on the box whether the key was kept or refused.
            QCOMPARE(FocusName(), name);
            // Empties the box, so the next box in the loop and the next row start from nothing.
            box->clear();
        }
    }

    void editingKeysWorkInEveryBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("left");  // of "xy": which character remains
        // In "xy" with the cursor at 2, backspace removes "y" and leaves "x". Delete at 0 removes
        // "x" and leaves "y".
        QTest::newRow("backspace at the end") << int(Qt::Key_Backspace) << "\b" << 2 << "x";
        QTest::newRow("delete (127) at the start") << int(Qt::Key_Delete) << "\x7f" << 0 << "y";
    }

    void editingKeysWorkInEveryBox() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, left);
        for (const QString& name : LetterBoxes + DigitBoxes) {
            QLineEdit* box = Box(name);
            // Digit boxes start with "12" instead of "xy", so their content stays within the digit
            // family.
            const QString content = DigitBoxes.contains(name) ? "12" : "xy";
            box->setText(content);
            box->setCursorPosition(cursor);
            PressKey(box, key, text);
            // Maps the expected letter to its digit: "x" to "1" and "y" to "2".
            const QString expected = DigitBoxes.contains(name) ? (left == "x" ? "1" : "2") : left;
            QCOMPARE(box->text(), expected);
            // Backspace and delete are passed to both families as characters, and both accept
            // them, so no message appears.
            QVERIFY(dialogs_.Messages.empty());
        }
    }

    void textThatIsNotTypedFollowsTheSameRules_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("byInputMethod");  // else pasted from the clipboard
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        // The apostrophe makes the whole paste fail, so even " O'Brien"'s letters are dropped and
        // the box keeps "Asha".
        QTest::newRow("pasted name with an apostrophe") << "txtName"
                                                        << "Asha"
                                                        << " O'Brien" << false << "Asha"
                                                        << "Please enter only letters";
        QTest::newRow("pasted two words") << "txtCity"
                                          << ""
                                          << "New Delhi" << false << "New Delhi"
                                          << "";
        QTest::newRow("pasted negative degrees") << "txtLatDeg"
                                                 << ""
                                                 << "-18" << false << ""
                                                 << "Please enter only numbers";
        QTest::newRow("pasted decimal minutes") << "txtLonMin"
                                                << ""
                                                << "5.5" << false << ""
                                                << "Please enter only numbers";
        // The paste is cut to the three-character limit and then accepted without a message.
        QTest::newRow("pasted digits, cut to three") << "txtLonDeg"
                                                     << ""
                                                     << "12345" << false << "123"
                                                     << "";
        // A committed input-method string is not a key press, so only the validator can refuse it.
        QTest::newRow("composed e acute") << "txtCountry"
                                          << "Per" << QString(QChar(0xE9)) << true << "Per"
                                          << "Please enter only letters";
        QTest::newRow("composed plain letter") << "txtState"
                                               << "Goa"
                                               << "n" << true << "Goan"
                                               << "";
    }

    void textThatIsNotTypedFollowsTheSameRules() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(bool, byInputMethod);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QLineEdit* target = Box(box);
        target->setText(before);
        target->setFocus();
        // The commit event never passes through the KeyPress branch of the event filter. The
        // result therefore depends on FamilyValidator alone.
        if (byInputMethod) {
            QInputMethodEvent event;
            event.setCommitString(inserted);
            QApplication::sendEvent(target, &event);
        } else {
            QGuiApplication::clipboard()->setText(inserted);
            target->paste();
        }
        // The box is checked before events are processed: the refused edit is already undone, and
        // only the message is queued.
        QCOMPARE(target->text(), after);
        QCoreApplication::processEvents();  // the message follows once the edit is undone
        QCOMPARE(dialogs_.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Focus stays on the box after a refused paste or commit.
        QCOMPARE(FocusName(), box);
    }

    void validateInputStopsAtTheFirstMissingField_data() {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The order in which ValidateInput reports missing fields. order.mid(k) empties every
        // field from position k on, so order.mid(3) leaves the name and latitude filled and
        // expects txtLonDeg to be reported.
        const QStringList order = {"txtName",   "txtLatDeg", "txtLatMin", "txtLonDeg",
                                   "txtLonMin", "txtCity",   "txtState",  "txtCountry"};
        QTest::newRow("everything empty: only the name") << order << "Please Enter Your Name"
                                                         << "txtName";
        QTest::newRow("name typed") << order.mid(1) << "Please Enter Degree of Latitude"
                                    << "txtLatDeg";
        QTest::newRow("latitude degrees typed")
            << order.mid(2) << "Please Enter Minutes of Latitude"
            << "txtLatMin";
        QTest::newRow("latitude typed") << order.mid(3) << "Please Enter Degree of Longitude"
                                        << "txtLonDeg";
        QTest::newRow("longitude degrees typed")
            << order.mid(4) << "Please Enter Minute of Longitude"
            << "txtLonMin";
        QTest::newRow("coordinates typed") << order.mid(5) << "Please Enter Your City name"
                                           << "txtCity";
        QTest::newRow("city typed") << order.mid(6) << "Please Enter Your State name"
                                    << "txtState";
        QTest::newRow("state typed") << order.mid(7) << "Please Enter Your Country name"
                                     << "txtCountry";
        QTest::newRow("only the name missing") << QStringList{"txtName"} << "Please Enter Your Name"
                                               << "txtName";
        QTest::newRow("only the city missing")
            << QStringList{"txtCity"} << "Please Enter Your City name"
            << "txtCity";
        // With two fields missing, only the earlier one in the order is reported.
        QTest::newRow("longitude minutes and country missing")
            << QStringList{"txtLonMin", "txtCountry"} << "Please Enter Minute of Longitude"
            << "txtLonMin";
    }

    void validateInputStopsAtTheFirstMissingField() {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FillEveryField();
        for (const QString& name : emptied) Box(name)->clear();
        // Focus starts on the button, so the check proves that ValidateInput moves it to the field
        // it reports.
        window_->cmdCalculate->setFocus();
        QVERIFY(!window_->ValidateInput());
        QCOMPARE(dialogs_.MessageTexts(), QStringList{message});
        QCOMPARE(dialogs_.Messages[0].Title, QString("Tarabead"));
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        QCOMPARE(dialogs_.Messages[0].Buttons, MessageButtons::Ok);
        QCOMPARE(FocusName(), focus);
    }

    void validateInputTakesUnusualButTypedValues_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // A single blank, or a number out of the usual range such as 999 degrees or 75 minutes,
        // still counts as filled in.
        QTest::newRow("a name of one blank") << "txtName"
                                             << " ";
        QTest::newRow("999 degrees of latitude") << "txtLatDeg"
                                                 << "999";
        QTest::newRow("75 minutes of latitude") << "txtLatMin"
                                                << "75";
        QTest::newRow("a city of one blank") << "txtCity"
                                             << " ";
    }

    void validateInputTakesUnusualButTypedValues() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        FillEveryField();
        Box(box)->setText(text);
        QVERIFY(window_->ValidateInput());
        QVERIFY(dialogs_.Messages.empty());
    }

    void validateInputRestoresAMissingDirection_data() {
        QTest::addColumn<bool>("latitudeMissing");
        QTest::addColumn<bool>("longitudeMissing");
        QTest::addColumn<QString>("message");
        QTest::newRow("latitude") << true << false << "Please Select Direction For The Latitude";
        QTest::newRow("longitude") << false << true << "Please Select Direction For The Longitude";
        QTest::newRow("both: latitude first")
            << true << true << "Please Select Direction For The Latitude";
    }

    void validateInputRestoresAMissingDirection() {
        QFETCH(bool, latitudeMissing);
        QFETCH(bool, longitudeMissing);
        QFETCH(QString, message);
        FillEveryField();
        if (latitudeMissing) Uncheck(window_->optLat[0]);
        if (longitudeMissing) Uncheck(window_->optLong[0]);
        QVERIFY(!window_->ValidateInput());
        QCOMPARE(dialogs_.MessageTexts(), QStringList{message});
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        // Only the direction that was reported is set back to North or East.
        QVERIFY(window_->optLat[0]->isChecked() == true);
        // When both directions are missing, only latitude is reported and set back, so longitude
        // stays unchecked until the next request.
        QCOMPARE(window_->optLong[0]->isChecked(), !(latitudeMissing && longitudeMissing));
        QVERIFY(!window_->optLat[1]->isChecked() && !window_->optLong[1]->isChecked());
    }

    void validateInputTakesSouthAndWest() {
        FillEveryField();
        window_->optLat[1]->setChecked(true);
        window_->optLong[1]->setChecked(true);
        QVERIFY(window_->ValidateInput());
        QVERIFY(dialogs_.Messages.empty());
        // Choosing South and West clears North and East through exclusivity, and both choices pass
        // validation.
        QVERIFY(!window_->optLat[0]->isChecked() && !window_->optLong[0]->isChecked());
    }

    void validateInputChecksTheCalendar_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        // The two notices differ only by a blank before "!", so the comparison tells a February
        // error from a 31st-day error.
        const QString february = "Please Enter Correct Date Or Month!";
        const QString thirtyFirst = "Please Enter Correct Date Or Month !";
        QTest::newRow("29 February 2000") << 29 << 2 << 2000 << "";
        // 2048 is divisible by 4 and 2000 by 400, so both have a 29 February. 1905 does not.
        QTest::newRow("29 February 2048") << 29 << 2 << 2048 << "";
        QTest::newRow("29 February 1905") << 29 << 2 << 1905 << february;
        // 2004 is a leap year, but 30 February still never exists.
        QTest::newRow("30 February 2004") << 30 << 2 << 2004 << february;
        QTest::newRow("31 April 1990") << 31 << 4 << 1990 << thirtyFirst;
        QTest::newRow("31 November 2001") << 31 << 11 << 2001 << thirtyFirst;
        QTest::newRow("31 March 1990") << 31 << 3 << 1990 << "";
        QTest::newRow("31 December 2050") << 31 << 12 << 2050 << "";
    }

    void validateInputChecksTheCalendar() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        FillEveryField();
        ChooseDate(day, month, year);
        window_->cmdCalculate->setFocus();
        QCOMPARE(window_->ValidateInput(), message.isEmpty());
        QCOMPARE(dialogs_.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            // Date notices use the Information icon, where missing fields use Critical.
            QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Information);
            QCOMPARE(dialogs_.Messages[0].Title, QString("Tarabead"));
        }
        // A date notice moves no focus and changes no list.
        QCOMPARE(FocusName(), QString("cmdCalculate"));
        QCOMPARE(window_->cboDate->currentIndex(), day - 1);
        QCOMPARE(window_->cboMonth->currentIndex(), month - 1);
    }

    void buttonMenuAndAccessKeyMakeTheSameRequest_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("File menu item") << "menu";
        QTest::newRow("access key Alt+G") << "key";
    }

    void buttonMenuAndAccessKeyMakeTheSameRequest() {
        QFETCH(QString, how);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        FillEveryField();
        // Every field is filled except the country, so any of the three routes yields the same
        // single, recognisable message.
        window_->txtCountry->clear();
        window_->txtLatDeg->setFocus();
        if (how == "button") QTest::mouseClick(window_->cmdCalculate, Qt::LeftButton);
        if (how == "menu") window_->mnuCalculate->trigger();
        // The access key "presses" the button visibly, so its click comes a moment later.
        if (how == "key") QTest::keyClick(window_->focusWidget(), Qt::Key_G, Qt::AltModifier);
        // QTRY_COMPARE keeps polling, so a click that arrives a little later still counts.
        QTRY_COMPARE(dialogs_.MessageTexts(), QStringList{"Please Enter Your Country name"});
        QCOMPARE(FocusName(), QString("txtCountry"));
        QVERIFY(window_->isVisible());
    }

    void everyMenuHasDistinctAccessKeys() {
        // The helper returns the captions whose access keys are already taken by another caption
        // in the same menu. An empty list means none collide.
        QCOMPARE(tarabead::testing::CaptionsWithTakenAccessKeys(*window_), QStringList());
    }

    void standardKeysReachTheirCommands() {
        QVERIFY(window_->mnuExit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(window_->mnuOnline->shortcuts().contains(QKeySequence(QKeySequence::HelpContents)));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->txtName->setFocus();

        // Ctrl+O asks for a reading file as the Open button does.
        QTest::keyClick(window_->txtName, Qt::Key_O, Qt::ControlModifier);
        // Exactly one file dialog is requested, and it carries the open command's title.
        QCOMPARE(dialogs_.FileDialogs.size(), std::size_t{1});
        QCOMPARE(dialogs_.FileDialogs.front().Request.Title, QString("Select the source file"));
        // Ctrl+O types nothing into the focused box, because the key filter gives 0 for Ctrl
        // shortcuts.
        QVERIFY(window_->txtName->text().isEmpty());

        // Ctrl+Q leaves as File > Exit does.
        QTest::keyClick(window_->txtName, Qt::Key_Q, Qt::ControlModifier);
        // Ctrl+Q reaches the end hook once, as File > Exit does.
        QCOMPARE(endCount_, 1);
    }

    // Enter and Return press the focused button, as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->cmdOpen->setFocus();
        QTest::keyClick(window_->cmdOpen, Qt::Key(key));
        // Open is pressed first and leads to a file dialog. The calculate button then leads to the
        // first missing-field message, because every box is empty.
        QTRY_COMPARE(dialogs_.FileDialogs.size(), std::size_t{1});
        window_->cmdCalculate->setFocus();
        QTest::keyClick(window_->cmdCalculate, Qt::Key(key));
        QTRY_COMPARE(dialogs_.MessageTexts(), QStringList{"Please Enter Your Name"});
    }

    // However small the screen (a large scale factor makes it small), the window stays inside
    // it, the commands below the form stay in sight, and every control of the form can be
    // scrolled into view, by the keyboard too.
    void windowFitsTheScreenAndEveryControlStaysReachable_data() {
        QTest::addColumn<QRect>("available");
        // Each area is smaller than the form. The second one does not start at the origin, so the
        // window must be placed relative to the area's own corner.
        QTest::newRow("1366x768 at scale 2") << QRect(0, 0, 683, 354);
        QTest::newRow("short and wide, not at the origin") << QRect(1920, 40, 1600, 300);
        QTest::newRow("narrow and tall") << QRect(0, 0, 400, 900);
    }

    void windowFitsTheScreenAndEveryControlStaysReachable() {
        QFETCH(QRect, available);
        window_->FitToScreen(available);
        QApplication::processEvents();
        QVERIFY2(available.contains(window_->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(window_->frameGeometry().x())
                                .arg(window_->frameGeometry().y())
                                .arg(window_->frameGeometry().width())
                                .arg(window_->frameGeometry().height())));
        QScrollArea* scroll = window_->scrollArea;
        // The area is too small for the whole form, so at least one scroll bar must have room to
        // move.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0 ||
                scroll->horizontalScrollBar()->maximum() > 0);
        // The form scrolls one way only.
        QVERIFY(scroll->verticalScrollBar()->maximum() == 0 ||
                scroll->horizontalScrollBar()->maximum() == 0);

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        const QRect viewport = scroll->viewport()->rect();
        const auto whole = [&](QWidget* control, QWidget* in, const QRect& area) {
            const QRect where(control->mapTo(in, QPoint(0, 0)), control->size());
            return area.contains(where);
        };
        // Whole, or where a control is bigger than the view, filling it in that direction.
        const auto inView = [&](QWidget* control) {
            // Controls outside the scroll area, such as the commands below the form, must lie
            // wholly inside the central widget.
            if (!scroll->isAncestorOf(control))
                return whole(control, window_->centralWidget(), window_->centralWidget()->rect());
            const QRect where(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            const QRect seen = where.intersected(viewport);
            // A control larger than the view must fill it in that direction. For example, a
            // control 300 high in a view 200 high needs a visible height of 200.
            return (where.width() <= viewport.width() ? seen.width() == where.width()
                                                      : seen.width() == viewport.width()) &&
                   (where.height() <= viewport.height() ? seen.height() == where.height()
                                                        : seen.height() == viewport.height());
        };
        for (QWidget* command :
             {static_cast<QWidget*>(window_->cmdCalculate), static_cast<QWidget*>(window_->cmdOpen),
              static_cast<QWidget*>(window_->Label8)}) {
            // The commands lie outside the scroll area, so they stay in sight however the form is
            // scrolled.
            QVERIFY2(!scroll->isAncestorOf(command), qPrintable(command->objectName()));
            QVERIFY2(inView(command), qPrintable(command->objectName()));
        }
        // Tab on from the first field: each control the focus lands on is in view.
        window_->txtName->setFocus();
        QStringList visited;
        // Tabs up to 30 times and stops at the first control visited twice. Each control focused
        // on the way must have been scrolled into view.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
            QWidget* focus = window_->focusWidget();
            QVERIFY2(inView(focus),
                     qPrintable(QString("%1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(focus->objectName())
                                    .arg(focus->mapTo(window_.get(), QPoint(0, 0)).x())
                                    .arg(focus->mapTo(window_.get(), QPoint(0, 0)).y())
                                    .arg(focus->width())
                                    .arg(focus->height())
                                    .arg(viewport.width())
                                    .arg(viewport.height())));
            if (visited.contains(focus->objectName())) break;
            visited << focus->objectName();
        }
        // Both ends of the chain and the commands must have been reached, so the loop cannot pass
        // by ending early.
        for (const char* name : {"txtName", "cmdCalculate", "cmdOpen", "Label8", "txtCountry"})
            QVERIFY2(visited.contains(name), name);
    }

    // With both notes showing (Pune in 1905: no zone of the list had its local mean time, and
    // the first zone row lies far from its longitude), the window still shows everything
    // without scrolling on common screens, and nothing moves when the notes come and go.
    void everythingShowsWithTheNotesAndNothingMoves_data() {
        QTest::addColumn<QRect>("available");
        QTest::newRow("1366x768 at scale 1") << QRect(0, 0, 1366, 768);
        // A 1920x1080 screen at a scale of 1.5 leaves 1280x720 logical pixels, and at a scale of
        // 2, 960x540.
        QTest::newRow("1920x1080 at scale 1.5") << QRect(0, 0, 1280, 720);
        QTest::newRow("1920x1080 at scale 2") << QRect(0, 0, 960, 540);
        QTest::newRow("1024x600 at scale 1") << QRect(0, 0, 1024, 600);
    }

    void everythingShowsWithTheNotesAndNothingMoves() {
        QFETCH(QRect, available);
        window_->FitToScreen(available);
        QApplication::processEvents();
        // Records where each visible, named control sits in window coordinates, so two layouts can
        // be compared control by control.
        const auto places = [&] {
            QMap<QString, QRect> where;
            for (QWidget* control : window_->centralWidget()->findChildren<QWidget*>()) {
                if (control->isVisibleTo(window_.get()) && !control->objectName().isEmpty())
                    where.insert(control->objectName(),
                                 QRect(control->mapTo(window_.get(), QPoint()), control->size()));
            }
            return where;
        };
        const QMap<QString, QRect> before = places();

        const std::vector<tarabead::places::Place> pune = tarabead::places::FindPlaces("Pune", 1);
        QCOMPARE(pune.size(), std::size_t(1));
        // Fills the city, state, country and coordinates from the atlas, then proposes a zone.
        // With no matching row, that proposal keeps the history's exact offset.
        window_->ChoosePlace(pune.front());
        // Pune's local mean time of 1905, which no row has, would be used to the second; the
        // first row picked by hand instead lies far from the longitude, so both notes show.
        emit window_->cboTimeZone->activated(0);
        QApplication::processEvents();
        QVERIFY(!window_->lblZoneHint->text().isEmpty());
        QVERIFY(!window_->lblZoneHistory->text().isEmpty());
        // The first row's offset is −9 hours, and the default date and time are 1 January 1905 at
        // hour 0, minute 0. Local 00:00 less −9 hours gives 09:00 universal time.
        QCOMPARE(window_->lblUniversalTime->text(),
                 QString("Universal Time: 1 January 1905, 09:00"));
        const QMap<QString, QRect> withNotes = places();
        // Showing the notes must not move any control that was visible before they appeared.
        for (const QString& name : before.keys())
            QVERIFY2(withNotes.value(name) == before.value(name), qPrintable(name));

        // All of it in sight: no scroll bar, and the window inside the screen.
        QScrollArea* scroll = window_->scrollArea;
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(available.contains(window_->frameGeometry()));
        for (QLabel* note : {window_->lblZoneHint, window_->lblZoneHistory}) {
            // Wrapped to the window's width, within the room kept for it.
            QVERIFY2(note->width() > window_->width() / 2, qPrintable(note->objectName()));
            // The note's height for its current width fits in the height it has, so the wrapped
            // text is never cut off.
            QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
                     qPrintable(note->objectName()));
        }

        window_->txtCity->setText("Poona");  // no longer the chosen place: its line goes
        window_->txtLonDeg->clear();         // and without a longitude the other lines go too
        QApplication::processEvents();
        QVERIFY(window_->lblZoneHint->text().isEmpty());
        QVERIFY(window_->lblZoneHistory->text().isEmpty());
        // Once both notes are empty, every control is back where it was before the place was
        // chosen.
        QCOMPARE(places(), before);
    }

    void closingTheWindowEndsTheProgramOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("secondWindow");
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("File > Exit") << "exit" << false;
        QTest::newRow("close box, another window open") << "close" << true;
        QTest::newRow("File > Exit, another window open") << "exit" << true;
    }

    void closingTheWindowEndsTheProgramOnce() {
        QFETCH(QString, how);
        QFETCH(bool, secondWindow);
        // Lives on the stack, so it is shown only for rows that ask for it and is gone when the
        // test returns.
        QWidget other;
        if (secondWindow) other.show();
        // The name is not empty, yet closing must still ask no question.
        window_->txtName->setText("Asha");
        if (how == "close") window_->close();
        if (how == "exit") window_->mnuExit->trigger();
        QCOMPARE(endCount_, 1);
        QVERIFY(!window_->isVisible());
        // Closing the main window must also hide the other window, and still end the program only
        // once.
        QVERIFY(!other.isVisible());
        QVERIFY(dialogs_.Messages.empty());  // no confirmation question
    }
};

// Creates the QApplication and runs every slot. The moc file is included because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(frmMainTest)
#include "frmMain_test.moc"
