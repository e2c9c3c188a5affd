// A reading end to end: the request from the main window, saving and opening reading files, the
// place search, and the Universal Time line under the zone list.
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <optional>

#include "core/FileOutput.h"
#include "core/modRTB.h"
#include "core/testing/Births.h"
#include "desktop/DesktopServices.h"
#include "desktop/WebSearch.h"
#include "desktop/modHelp.h"
#include "desktop/testing/TemporarySettings.h"
#include "places/Atlas.h"
#include "reports/ReportBuilders.h"
#include "result/PeriodsTab.h"
#include "result/core/SavedBirth.h"
#include "result/frmTarabeadResult.h"
#include "shell/frmMain.h"
#include "shell/testing/MainWindowFixture.h"

using namespace tarabead;

// Test class that drives the real main and result windows through the fixture's recording dialog
// service. Each test queues the file names, answers and callbacks the dialogs should return, then
// clicks or triggers a control. It then checks the recorded dialogs and messages, the result
// window, and the files left in a temporary folder. QtTest runs init before and cleanup after
// every private slot, so each test starts with a fresh window, folder and settings store.
class ReadingFilesTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture window_;
    // A reference bound into the fixture while the object is built; it is valid only because
    // window_ is declared above it, since members are initialised in declaration order.
    // ChosenFiles feeds the file dialogs in order, and an empty queue makes the next dialog come
    // back cancelled; FileDialogs and Messages record what was asked and shown.
    testing::RecordingDialogService& dialogs_ = window_.Dialogs;
    // Also a reference into the fixture, so the restart steps that assign a new frmMain here
    // replace the fixture's own window and destroy the previous one.
    std::unique_ptr<frmMain>& main_ = window_.Main;
    // Every address handed to the URL opener installed in init, in the order given.
    QList<QUrl> opened_;
    // Replaced in init; the previous QTemporaryDir is destroyed then and, by default, removes its
    // folder together with whatever files the last test left in it.
    std::unique_ptr<QTemporaryDir> dir_;
    // Save keeps its folder in the settings store: never the user's own.
    std::optional<testing::TemporarySettings> settings_;

    // Example A: Delhi, 15 August 1947, 00:00, Indian Time, 77 deg 13' East.
    void TypeExampleA() {
        // Day and month lists start at 1 and January: index 14 is the 15th and index 7 is August,
        // as the checks of Day 15 and Month 8 in the Pushya test confirm.
        main_->txtName->setText(QStringLiteral("Asha"));
        main_->cboDate->setCurrentIndex(14);
        main_->cboMonth->setCurrentIndex(7);
        main_->cboYear->setCurrentText(QStringLiteral("1947"));
        main_->cboHour->setCurrentIndex(0);
        main_->cboMinute->setCurrentIndex(0);
        // Row 34 is the Indian Time row, which the Pushya test reads back as 5 hours 30 minutes.
        main_->cboTimeZone->setCurrentIndex(34);
        main_->txtLatDeg->setText(QStringLiteral("28"));
        main_->txtLatMin->setText(QStringLiteral("38"));
        main_->txtLonDeg->setText(QStringLiteral("77"));
        main_->txtLonMin->setText(QStringLiteral("13"));
        main_->txtCity->setText(QStringLiteral("Delhi"));
        main_->txtState->setText(QStringLiteral("Delhi"));
        main_->txtCountry->setText(QStringLiteral("India"));
        // optLong[0] is East; the New York example picks optLong[1] for West.
        main_->optLong[0]->setChecked(true);
    }

    // The result window now loaded, or null when there is none; tests call this again after each
    // step because opening a reading may replace the window with a new one.
    frmTarabeadResult* Result() { return frmTarabeadResult::Loaded(); }

    QString Path(const QString& name) { return dir_->filePath(name); }

    // A failed open records the failure through QVERIFY, which returns from this helper only; the
    // calling test then goes on to its own checks.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray ReadFile(const QString& path) {
        QFile f(path);
        // A file that cannot be opened yields a marker that no reading or saved text equals, so a
        // comparison fails visibly instead of matching an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // The path must be queued before the click, because the button asks the dialog service at
    // once; queued afterwards, the dialog would find the queue empty and cancel.
    void Open(const QString& path) {
        dialogs_.ChosenFiles.push_back(path);
        main_->cmdOpen->click();
    }

    // Needs a result window on screen, since it clicks that window's Save button; the queued path
    // answers its save dialog.
    void Save(const QString& path) {
        dialogs_.ChosenFiles.push_back(path);
        Result()->cmdSave->click();
    }

    // The name and birth details of the reading on screen; nothing without one.
    std::string ShownName() { return Result() ? Result()->ShownReading().NakshatraName : ""; }
    // A default BirthDetails comes back both when no result window is loaded and for a reading
    // opened from a one-line file, which carries no Birth.
    BirthDetails ShownDetails() {
        if (!Result() || !Result()->ShownReading().Birth) return {};
        return Result()->ShownReading().Birth->BirthDetails;
    }

    // Puts a reading on screen from a one-line file called shown.tbx, then clears the dialog log
    // so the caller sees only its own dialogs and messages. Several tests count on shown.tbx still
    // lying in the folder afterwards.
    void ShowReadingOf(const char* name) {
        WriteFile(Path("shown.tbx"), QByteArray(result::ReadingFileBytes(name).c_str()));
        Open(Path("shown.tbx"));
        dialogs_.Clear();
    }

  private slots:
    void init() {
        opened_.clear();
        // The opener records the address and returns true, so the window takes each search as
        // opened while nothing is launched.
        SetUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
        window_.SetUp();
        dir_ = std::make_unique<QTemporaryDir>();
        // emplace destroys any earlier store and builds a fresh temporary one for this test.
        settings_.emplace();
    }

    void cleanup() {
        // The windows are torn down first, while the temporary settings store still stands; then
        // the store goes, and an empty function restores the default opener.
        window_.TearDown();
        settings_.reset();
        SetUrlOpener({});
    }

    // File > Open in the result window opens a reading as the main window's Open does: the
    // chosen reading takes the place of the one on screen; a cancel leaves that one.
    void openInTheResultWindowShowsTheChosenReadingInstead() {
        // ShowReadingOf has just cleared the log, so the cancelled Open below is the first file
        // dialog recorded, and with nothing queued it returns without a file.
        ShowReadingOf("Hasta");
        QPointer<frmTarabeadResult> first = Result();
        QVERIFY(first && first->isVisible());
        Result()->mnuOpen->trigger();  // cancelled
        QCOMPARE(dialogs_.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Result(), first.data());

        // Second attempt with a valid Revati file queued for the same menu item.
        WriteFile(Path("revati.tbx"), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        dialogs_.ChosenFiles.push_back(Path("revati.tbx"));
        Result()->mnuOpen->trigger();
        QCOMPARE(dialogs_.FileDialogs.size(), std::size_t{2});
        QCOMPARE(dialogs_.FileDialogs.back().Kind, FileDialogKind::Open);
        QCOMPARE(dialogs_.FileDialogs.back().Request.NameFilter,
                 QStringLiteral("Tarabead (*.tbx)"));
        // A different window pointer: the chosen reading replaces the old window instead of
        // refilling it.
        QVERIFY(Result() != nullptr && Result() != first.data());
        QVERIFY(Result()->isVisible());
        // FOUR MUKHI RUDRAKSHA is the bead text these tests expect for every Revati reading.
        QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("FOUR MUKHI RUDRAKSHA")));
        QVERIFY(!main_->isVisible());
        QVERIFY(dialogs_.Messages.empty());
    }

    void exampleATypedIntoTheWindowGivesPushyaAndTheSaturnBead() {
        TypeExampleA();
        main_->cmdCalculate->click();
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(ShownName(), std::string("Pushya"));
        // Each field comes back as typed: day 15 from index 14, month 8 from index 7, and the zone
        // row's offset split into 5 hours and 30 minutes.
        const BirthDetails& b = ShownDetails();
        QCOMPARE(b.Day, 15);
        QCOMPARE(b.Month, 8);
        QCOMPARE(b.Year, 1947);
        QCOMPARE(b.ZoneHours, 5);
        QCOMPARE(b.ZoneMinutes, 30);
        QCOMPARE(b.LongitudeDegrees, 77);
        QCOMPARE(b.LongitudeMinutes, 13);
        QVERIFY(b.LongitudeEast);
        QVERIFY(!b.LatitudeSouth);
        QVERIFY(!main_->isVisible());
        QVERIFY(Result() && Result()->isVisible());
        // The new result window opens on tab 0; RTB[0] holds the nakshatra report and RTB[1] the
        // bead report.
        QCOMPARE(Result()->TS->currentIndex(), 0);
        QVERIFY(Result()->RTB[0]->toPlainText().contains(QStringLiteral("Ruling Planet\nSaturn")));
        QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("SEVEN MUKHI RUDRAKSHA")));
    }

    // The line above the tabs: whose reading, where the Moon stood, and when it entered and left
    // the nakshatra on the birth's clock; a second line when the birth lies near a crossing.
    // Example A's Moon entered Pushya at 22:57:31 on 14 August and leaves it at 20:07:30 on the
    // 15th, Indian Time.
    void theResultWindowSaysWhoseReadingItIsAndHowSure_data() {
        // Only the birth time changes between rows; identity is the first line of lblReading and
        // certainty the optional second line, empty when no warning is expected.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("certainty");
        // %1 takes the pada: 1 for the rows near the entry into Pushya, 4 for those near the exit.
        const QString crossings = QStringLiteral(
            " \u00B7 Pushya, pada %1 \u00B7 in Pushya from 14 August 1947, 22:57 to 15 August "
            "1947, "
            "20:07 (clock time of the birth zone)");
        // 00:00 on the 15th is 62 minutes 29 seconds after the 22:57:31 entry, far from both
        // boundaries, so no second line.
        QTest::newRow("example A, 62 minutes after entering")
            << 15 << 0 << 0
            << QStringLiteral(
                   "Asha Rao \u00B7 born 15 August 1947, 00:00, Pune \u00B7 Moon 3\u00B059\u2032 "
                   "Cancer") +
                   crossings.arg(1)
            << QString();
        // 19:55 is 12 minutes 30 seconds before the 20:07:30 exit, shown as 13 minutes, and the
        // warning names the nakshatra that comes next.
        QTest::newRow("13 minutes before leaving")
            << 15 << 19 << 55
            << QStringLiteral(
                   "Asha Rao \u00B7 born 15 August 1947, 19:55, Pune \u00B7 Moon 16\u00B032\u2032 "
                   "Cancer") +
                   crossings.arg(4)
            << QStringLiteral(
                   "A birth 13 minutes later would give Ashlesha: check the recorded time.");
        // 20:02 is 5 minutes 30 seconds before the exit, inside the 6-minute margin the message
        // names, so the text says too close to call instead.
        QTest::newRow("5 minutes before leaving")
            << 15 << 20 << 2
            << QStringLiteral(
                   "Asha Rao \u00B7 born 15 August 1947, 20:02, Pune \u00B7 Moon 16\u00B036\u2032 "
                   "Cancer") +
                   crossings.arg(4)
            << QStringLiteral(
                   "The Moon is within 6 minutes of the Pushya\u2013Ashlesha boundary: the "
                   "reading is too close to call; check the recorded time.");
        // Date index 13 makes it the 14th; 23:02 is 4 minutes 29 seconds after the 22:57:31 entry,
        // so the boundary named is the one with the previous nakshatra.
        QTest::newRow("5 minutes after entering")
            << 14 << 23 << 2
            << QStringLiteral(
                   "Asha Rao \u00B7 born 14 August 1947, 23:02, Pune \u00B7 Moon 3\u00B022\u2032 "
                   "Cancer") +
                   crossings.arg(1)
            << QStringLiteral(
                   "The Moon is within 6 minutes of the Punarvasu\u2013Pushya boundary: the "
                   "reading is too close to call; check the recorded time.");
    }
    void theResultWindowSaysWhoseReadingItIsAndHowSure() {
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, identity);
        QFETCH(QString, certainty);
        TypeExampleA();
        main_->txtName->setText(QStringLiteral("Asha Rao"));
        main_->txtCity->setText(QStringLiteral("Pune"));
        // The date index is day minus one, while the hour and minute indices equal the clock
        // values.
        main_->cboDate->setCurrentIndex(day - 1);
        main_->cboHour->setCurrentIndex(hour);
        main_->cboMinute->setCurrentIndex(minute);
        main_->cmdCalculate->click();
        QVERIFY(dialogs_.Messages.empty());
        // Every row still gives Pushya: the rows move only the certainty line.
        QCOMPARE(ShownName(), std::string("Pushya"));

        QLabel* line = Result()->lblReading;
        QStringList expected{identity};
        if (!certainty.isEmpty()) expected << certainty;
        // Splitting on newline gives one element when certainty is empty and two otherwise.
        QCOMPARE(line->text().split(QLatin1Char('\n')), expected);
        QCOMPARE(Result()->Heading().PersonName, QStringLiteral("Asha Rao"));
        QVERIFY(line->isVisible());
        // The label is plain text, wraps, and is selectable but not editable; its accessible
        // description repeats the whole text for screen readers.
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY(line->wordWrap());
        QCOMPARE(line->textInteractionFlags(),
                 Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QVERIFY(!line->accessibleName().isEmpty());
        QCOMPARE(line->accessibleDescription(), line->text());
        // The line stands above the tabs and leaves the two reports as they were.
        QVERIFY(line->geometry().bottom() <= Result()->TS->geometry().top());
        // The identity line stays out of the nakshatra report: the report still opens with its
        // embedded object and carries no part of the person's name.
        QVERIFY(Result()->RTB[0]->toPlainText().startsWith(QChar::ObjectReplacementCharacter));
        QVERIFY(!Result()->RTB[0]->toPlainText().contains(QStringLiteral("Asha")));
    }

    // A typed request comes first, so the check on PersonName shows that the opened file's heading
    // does not borrow the name from the main window.
    void aReadingOpenedFromAFileNamesItsNakshatraAndTheFile() {
        TypeExampleA();
        main_->cmdCalculate->click();
        Result()->cmdBack_Click();
        ShowReadingOf("Revati");
        QCOMPARE(Result()->lblReading->text(),
                 QStringLiteral("Revati \u00B7 opened from shown.tbx"));
        QVERIFY(Result()->lblReading->isVisible());
        QVERIFY(Result()->Heading().PersonName.isEmpty());  // not the name typed earlier
    }

    void theMenuItemDoesWhatTheButtonDoes() {
        TypeExampleA();
        // The menu item must give the same reading as the button.
        main_->mnuCalculate->trigger();
        QCOMPARE(ShownName(), std::string("Pushya"));
        QVERIFY(Result());
    }

    void aRefusedRequestChangesNothing() {
        TypeExampleA();
        main_->cmdCalculate->click();
        Result()->cmdBack_Click();
        // A new year and an emptied country: the request is refused with a single message, no
        // result window is made, and the main window stays up.
        main_->cboYear->setCurrentText(QStringLiteral("2001"));
        main_->txtCountry->clear();
        main_->cmdCalculate->click();
        QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Enter Your Country name"});
        // Back closed the first result window, so a null Result() shows that the refused request
        // opened none.
        QVERIFY(Result() == nullptr);
        QVERIFY(main_->isVisible());
    }

    void backThenASecondRequestRewritesBothReports() {
        TypeExampleA();
        main_->cmdCalculate->click();
        // Tab 1 is chosen before Back, so the tab check after the second request proves that the
        // new window starts on tab 0 again.
        Result()->TS->setCurrentIndex(1);
        Result()->cmdBack_Click();
        QVERIFY(main_->isVisible());
        QCOMPARE(main_->txtName->text(), QStringLiteral("Asha"));
        // Example B: New York, 4 July 1976, 12:00 EST with daylight saving: Hasta.
        main_->cboDate->setCurrentIndex(3);
        main_->cboMonth->setCurrentIndex(6);
        main_->cboYear->setCurrentText(QStringLiteral("1976"));
        main_->cboHour->setCurrentIndex(12);
        main_->cboTimeZone->setCurrentIndex(27);
        main_->txtLonDeg->setText(QStringLiteral("74"));
        main_->txtLonMin->setText(QStringLiteral("0"));
        main_->optLong[1]->setChecked(true);
        main_->chkDST->setChecked(true);
        main_->cmdCalculate->click();
        QCOMPARE(ShownName(), std::string("Hasta"));
        QCOMPARE(Result()->TS->currentIndex(), 0);
        // Neither report keeps Pushya text: Saturn was its ruling planet and seven mukhi its bead.
        QVERIFY(!Result()->RTB[0]->toPlainText().contains(QStringLiteral("Saturn\n")));
        QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("TWO MUKHI RUDRAKSHA")));
        QVERIFY(!Result()->RTB[1]->toPlainText().contains(QStringLiteral("SEVEN MUKHI")));
    }

    void savingRevatiWritesItsEightBytesAndOpeningShowsTheSameReading() {
        ShowReadingOf("Revati");
        // Both reports are copied before saving, so the reopened reading can be compared text for
        // text.
        const QString nakshatra = Result()->RTB[0]->toPlainText();
        const QString rudraksha = Result()->RTB[1]->toPlainText();
        Save(Path("mine.tbx"));
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(dialogs_.FileDialogs.back().Kind, FileDialogKind::Save);
        QCOMPARE(dialogs_.FileDialogs.back().Request.Title, QStringLiteral("Tarabead"));
        QCOMPARE(dialogs_.FileDialogs.back().Request.DefaultSuffix, QStringLiteral("tbx"));
        // A reading from a one-line file saves exactly these eight bytes: six for the name, then
        // CR LF. The two-lines row further down uses the same first line.
        QCOMPARE(ReadFile(Path("mine.tbx")), QByteArray("\xA7\xBA\xCB\xB6\xC9\xBE\r\n"));

        Result()->TS->setCurrentIndex(1);
        Result()->cmdBack_Click();
        Open(Path("mine.tbx"));
        // Open's dialog carries its own title, distinct from Save's.
        QCOMPARE(dialogs_.FileDialogs.back().Request.Title,
                 QStringLiteral("Select the source file"));
        QCOMPARE(ShownName(), std::string("Revati"));
        QCOMPARE(Result()->TS->currentIndex(), 0);
        QCOMPARE(Result()->RTB[0]->toPlainText(), nakshatra);
        QCOMPARE(Result()->RTB[1]->toPlainText(), rudraksha);
        QVERIFY(!main_->isVisible());
    }

    // The whole round trip a user makes: a reading from the window, saved, the program started
    // anew, the file opened: the same lines above the reports, and Back finds the details.
    void aSavedReadingReopensWithItsPersonAfterARestart() {
        TypeExampleA();
        main_->txtName->setText(QStringLiteral("Asha Rao"));
        main_->cmdCalculate->click();
        // The heading lines are kept here so the reading reopened after the restart can be
        // compared with them.
        const QStringList lines = Result()->Heading().Lines;
        Save(Path("asha.tbx"));
        QVERIFY(dialogs_.Messages.empty());
        const QByteArray bytes = ReadFile(Path("asha.tbx"));
        // The first line is the one-line file every version reads.
        QVERIFY(bytes.startsWith(QByteArray(result::ReadingFileBytes("Pushya").c_str())));
        const auto saved = result::SavedBirthFromReadingFile(bytes.toStdString());
        QVERIFY(saved.has_value());
        QCOMPARE(saved->PersonName, std::string("Asha Rao"));
        // ZoneRow is the list row used, 34 here; the Kathmandu test saves -1 when no row fits.
        QCOMPARE(saved->ZoneRow, 34);
        QCOMPARE(saved->City, std::string("Delhi"));
        QVERIFY(saved->BirthDetails == ShownDetails());

        // A restart: a fresh main window with empty fields, nothing kept in memory.
        Result()->cmdBack_Click();
        // Back schedules the result window's deletion; flushing deferred deletes destroys it now,
        // before the assignment below destroys the old main window and builds a new one with empty
        // fields.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_ = std::make_unique<frmMain>();
        main_->show();
        Open(Path("asha.tbx"));
        QVERIFY(dialogs_.Messages.empty());
        // Nothing of the earlier request is left in memory, so the same heading must come from the
        // file alone.
        QCOMPARE(Result()->Heading().Lines, lines);
        QCOMPARE(Result()->Heading().PersonName, QStringLiteral("Asha Rao"));
        QCOMPARE(ShownName(), std::string("Pushya"));

        // Back fills the new main window's fields from the details the file carried.
        Result()->cmdBack_Click();
        QVERIFY(main_->isVisible());
        QCOMPARE(main_->txtName->text(), QStringLiteral("Asha Rao"));
        QCOMPARE(main_->cboDate->currentText(), QStringLiteral("15"));
        QCOMPARE(main_->cboMonth->currentText(), QStringLiteral("August"));
        QCOMPARE(main_->cboYear->currentText(), QStringLiteral("1947"));
        QCOMPARE(main_->cboTimeZone->currentIndex(), 34);
        QCOMPARE(main_->txtLatDeg->text(), QStringLiteral("28"));
        QCOMPARE(main_->txtLatMin->text(), QStringLiteral("38"));
        QCOMPARE(main_->txtLonDeg->text(), QStringLiteral("77"));
        QCOMPARE(main_->txtLonMin->text(), QStringLiteral("13"));
        QVERIFY(main_->optLong[0]->isChecked());
        QCOMPARE(main_->txtCountry->text(), QStringLiteral("India"));
        // Read again from the restored fields: the same reading, and it saves the same bytes.
        main_->cmdCalculate->click();
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(Result()->Heading().Lines, lines);
        Save(Path("again.tbx"));
        // Byte-for-byte equality shows that the fields restored from the file lose nothing the
        // file records.
        QCOMPARE(ReadFile(Path("again.tbx")), bytes);
    }

    // A reading opened from a one-line file has no details to keep: it saves one line, as ever.
    void aReadingFromAOneLineFileSavesOneLine() {
        ShowReadingOf("Rohini");
        Save(Path("rohini.tbx"));
        QCOMPARE(ReadFile(Path("rohini.tbx")),
                 QByteArray(result::ReadingFileBytes("Rohini").c_str()));
    }

    // A hand-edited file whose details give another nakshatra than its first line: the reports
    // follow the first line, and the heading says that the details disagree.
    void detailsThatGiveAnotherNakshatraAreNamed() {
        // The details are Example A's, which give Pushya, while the first line is written for
        // Revati.
        result::SavedBirth birth;
        birth.PersonName = "Asha";
        birth.ZoneRow = 34;
        // Example A: Delhi, 15 August 1947, 00:00, IST.
        birth.BirthDetails = testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
        birth.City = "Delhi";
        WriteFile(Path("edited.tbx"),
                  QByteArray::fromStdString(result::ReadingFileBytes("Revati", birth)));
        Open(Path("edited.tbx"));
        QVERIFY(dialogs_.Messages.empty());
        // The reports follow the first line, not the details.
        QCOMPARE(ShownName(), std::string("Revati"));
        QVERIFY(Result()->RTB[0]->toPlainText().contains(QStringLiteral("Revati")));
        const QStringList lines = Result()->Heading().Lines;
        // The heading's first line is worked out from the details, so it names Pushya while the
        // reports name Revati.
        QVERIFY(lines.front().contains(QStringLiteral("Pushya")));
        QCOMPARE(lines.back(), QStringLiteral("This file names Revati, but its birth details give "
                                              "Pushya; the reports are those of Revati."));
        // Details that agree add no such line.
        WriteFile(Path("agreed.tbx"),
                  QByteArray::fromStdString(result::ReadingFileBytes("Pushya", birth)));
        Open(Path("agreed.tbx"));
        // Only the last heading line is checked, since that is where the disagreement note would
        // go.
        QVERIFY(!Result()->Heading().Lines.back().startsWith(QStringLiteral("This file names")));
    }

    // Save and Export as PDF offer "Name - Nakshatra" in the user's documents folder, then in
    // the folder last saved into (also after a restart), and say where the file went.
    void saveOffersTheNameAndFolderAndSaysWhereItWent() {
        TypeExampleA();
        main_->cmdCalculate->click();
        Save(Path("first.tbx"));
        // The offered name joins the typed name and the nakshatra with a hyphen, plus the dialog's
        // suffix: tbx for Save, pdf for the export.
        QCOMPARE(dialogs_.FileDialogs.back().Request.FileName, QStringLiteral("Asha - Pushya.tbx"));
        // Nothing has been saved in this fresh store yet, so the documents folder is offered.
        QCOMPARE(dialogs_.FileDialogs.back().Request.Directory,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(Result()->statusBar()->currentMessage(),
                 QStringLiteral("Saved to %1").arg(Path("first.tbx")));
        QVERIFY(dialogs_.Messages.empty());

        // Nothing is queued, so the export dialog cancels; it is offered the test folder, where
        // the first save went.
        Result()->mnuExportPdf_Click();  // cancelled: the message stays
        QCOMPARE(dialogs_.FileDialogs.back().Request.FileName, QStringLiteral("Asha - Pushya.pdf"));
        QCOMPARE(dialogs_.FileDialogs.back().Request.Directory, dir_->path());
        QCOMPARE(Result()->statusBar()->currentMessage(),
                 QStringLiteral("Saved to %1").arg(Path("first.tbx")));

        QTemporaryDir other;
        // An export into another folder; Files/LastFolder in the settings store records that
        // folder.
        dialogs_.ChosenFiles.push_back(other.filePath(QStringLiteral("a.pdf")));
        Result()->mnuExportPdf_Click();
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(Result()->statusBar()->currentMessage(),
                 QStringLiteral("Saved to %1").arg(other.filePath(QStringLiteral("a.pdf"))));
        QCOMPARE(settings_->Open()->value(QStringLiteral("Files/LastFolder")).toString(),
                 other.path());

        // A folder that has gone is not offered.
        const QString gone = other.path();
        other.remove();
        Save(Path("second.tbx"));
        QCOMPARE(dialogs_.FileDialogs.back().Request.Directory,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(gone != dialogs_.FileDialogs.back().Request.Directory);

        // A failed save says so in a box and nothing in the status line.
        Result()->statusBar()->clearMessage();
        // A path inside a folder that does not exist makes the save fail.
        Save(Path("no-such-folder/x.tbx"));
        QCOMPARE(dialogs_.Messages.size(), std::size_t{1});
        QCOMPARE(Result()->statusBar()->currentMessage(), QString());
    }

    // Kathmandu's +5:45, which no row carries: the history's own offset is used, to the second,
    // in the Universal Time line, the reading and the saved file, until a row is picked by hand.
    void anExactOffsetIsUsedWhereNoRowFits() {
        TypeExampleA();
        // 21 January 1990 at 20:21: date index 20, month index 0, hour index 20, minute index 21.
        main_->cboDate->setCurrentIndex(20);
        main_->cboMonth->setCurrentIndex(0);
        main_->cboYear->setCurrentText(QStringLiteral("1990"));
        main_->cboHour->setCurrentIndex(20);
        main_->cboMinute->setCurrentIndex(21);
        places::Place kathmandu;
        kathmandu.Name = "Kathmandu";
        kathmandu.State = "Bagmati Province";
        kathmandu.Country = "Nepal";
        kathmandu.TimeZone = "Asia/Kathmandu";
        kathmandu.Latitude = 27.70169;
        kathmandu.Longitude = 85.3206;
        // The main window receives the place as a chosen atlas place; its zone name is looked up
        // in the time-zone history, which gives UTC+5:45.
        main_->ChoosePlace(kathmandu);
        const QString exact = QStringLiteral(
            "Exact offset from the time-zone history: UTC+5:45 is used; no zone of the list has "
            "it");
        QCOMPARE(main_->lblZoneHistory->text(), exact);
        // 20:21 at UTC+5:45 is 14:36 Universal Time.
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 21 January 1990, 14:36"));

        main_->cmdCalculate->click();
        QVERIFY(ShownDetails().ExactOffset);
        // 5 × 3600 + 45 × 60 = 20700 seconds.
        QCOMPARE(ShownDetails().ExactOffsetSeconds, 5 * 3600 + 45 * 60);
        Save(Path("kathmandu.tbx"));
        const auto saved =
            result::SavedBirthFromReadingFile(ReadFile(Path("kathmandu.tbx")).toStdString());
        QVERIFY(saved.has_value());
        // No list row was used, so -1; the file keeps the atlas place joined by commas and the
        // zone name instead.
        QCOMPARE(saved->ZoneRow, -1);
        QCOMPARE(saved->AtlasPlace, std::string("Kathmandu, Bagmati Province, Nepal"));
        QCOMPARE(saved->TimeZone, std::string("Asia/Kathmandu"));
        QVERIFY(saved->BirthDetails.ExactOffset);
        const QStringList lines = Result()->Heading().Lines;

        // Reopened in a fresh window: the same offset, line and reading.
        Result()->cmdBack_Click();
        // The same restart as in the saved-reading test: the old windows are destroyed and a fresh
        // main window opens the file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_ = std::make_unique<frmMain>();
        main_->show();
        Open(Path("kathmandu.tbx"));
        QCOMPARE(Result()->Heading().Lines, lines);
        Result()->cmdBack_Click();
        QCOMPARE(main_->lblZoneHistory->text(), exact);
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 21 January 1990, 14:36"));

        // A row picked by hand overrides the exact offset: Indian Time gives 14:51.
        main_->cboTimeZone->setCurrentIndex(34);
        emit main_->cboTimeZone->activated(34);
        QVERIFY(main_->lblZoneHistory->text() != exact);
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 21 January 1990, 14:51"));
        main_->cmdCalculate->click();
        QVERIFY(!ShownDetails().ExactOffset);
        QCOMPARE(ShownDetails().ZoneMinutes, 30);

        // So does the daylight-saving box ticked by hand: Indian Time an hour ahead.
        Result()->cmdBack_Click();
        // Choosing the place again brings the exact offset back before the daylight-saving box is
        // tried.
        main_->ChoosePlace(kathmandu);
        QCOMPARE(main_->lblZoneHistory->text(), exact);
        // click() emits the signals a user's tick would; an hour on top of Indian Time makes
        // UTC+6:30, and 20:21 minus 6:30 is 13:51.
        main_->chkDST->click();
        QVERIFY(main_->lblZoneHistory->text() != exact);
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 21 January 1990, 13:51"));
    }

    void aNameWithoutExtensionIsSavedAsTbx() {
        ShowReadingOf("Rohini");
        // The suffix is added to the name given, and no file is written under the bare name.
        Save(Path("plain"));
        QVERIFY(QFile::exists(Path("plain.tbx")));
        QVERIFY(!QFile::exists(Path("plain")));
        // The completed name is taken: the user is asked before it is replaced.
        WriteFile(Path("taken.tbx"), "keep me");
        // Save completes "taken" to the existing taken.tbx and asks a Yes/No question first.
        Save(Path("taken"));
        QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
        QCOMPARE(dialogs_.Messages[0].Buttons, MessageButtons::YesNo);
        // No answer was queued, so the box was answered No and the file keeps its bytes.
        QCOMPARE(ReadFile(Path("taken.tbx")), QByteArray("keep me"));  // answered No
        // With Yes queued, the same save replaces the file with the reading.
        dialogs_.Answers.push_back(MessageAnswer::Yes);
        Save(Path("taken"));
        QCOMPARE(ReadFile(Path("taken.tbx")),
                 QByteArray(result::ReadingFileBytes("Rohini").c_str()));
    }

    void cancellingEitherDialogChangesNothing() {
        ShowReadingOf("Rohini");
        // No path is queued, so the save dialog returns cancelled.
        Result()->cmdSave->click();  // no file chosen: cancelled
        QVERIFY(dialogs_.Messages.empty());
        // Only shown.tbx, left by ShowReadingOf: the cancelled save wrote nothing.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"shown.tbx"});
        Result()->cmdBack_Click();
        // Open with an empty queue is cancelled as well, so no result window appears.
        main_->cmdOpen->click();
        QVERIFY(dialogs_.Messages.empty());
        QVERIFY(Result() == nullptr);
        QVERIFY(main_->isVisible());
    }

    void filesWhoseNamesDoNotEndInTbxAreRefused_data() {
        // The suffix must be exactly lower-case tbx and must be the last one in the name.
        QTest::addColumn<QString>("name");
        QTest::newRow("upper-case TBX") << "reading.TBX";
        QTest::newRow("another extension") << "reading.txt";
        QTest::newRow("tbx then more") << "reading.tbx.bak";
    }
    void filesWhoseNamesDoNotEndInTbxAreRefused() {
        QFETCH(QString, name);
        // Each file holds a valid Revati reading, so the refusal comes from the name alone.
        WriteFile(Path(name), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        Open(Path(name));
        QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Check The File."});
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        QCOMPARE(dialogs_.Messages[0].Title, QStringLiteral("Tarabead"));
        QVERIFY(Result() == nullptr);
    }

    // Only the first line counts; a file whose first line names none of the 27 nakshatras is
    // not a reading and is refused rather than shown as empty reports.
    void onlyTheFirstLineCountsAndItMustNameANakshatra_data() {
        // An empty name marks a row that must be refused; otherwise it is the nakshatra the
        // reading should show.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // A second line after a valid first one is ignored.
        QTest::newRow("two lines")
            << QByteArray("\xA7\xBA\xCB\xB6\xC9\xBE\r\n\x97\xBD\xBA\r\n") << "Revati";
        // The first line is accepted without its CR LF.
        QTest::newRow("no line break") << QByteArray("\xA7\xBA\xCB\xB6\xC9\xBE") << "Revati";
        // The name spelled in plain text does not match the first line the reading files use.
        QTest::newRow("plain text Revati") << QByteArray("Revati\r\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
        // The first line is empty, so the file is refused even though a reading follows on its
        // second line.
        QTest::newRow("a reading's second line only")
            << QByteArray("\r\n\xA7\xBA\xCB\xB6\xC9\xBE\r\n") << "";
    }
    void onlyTheFirstLineCountsAndItMustNameANakshatra() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        WriteFile(Path("any.tbx"), content);
        Open(Path("any.tbx"));
        if (name.isEmpty()) {
            QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Check The File."});
            QVERIFY(!Result());
            QVERIFY(main_->isVisible());
        } else {
            QVERIFY(dialogs_.Messages.empty());
            QVERIFY(Result() && Result()->isVisible());
            QCOMPARE(QString::fromStdString(ShownName()), name);
            // Both accepted rows read Revati, so the bead report shows its four mukhi bead.
            QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("FOUR MUKHI")));
        }
    }

    // The result window opens centred over the main window, and Back brings the main window
    // back exactly where it was, however often.
    void resultOpensOverTheMainWindowAndBackRestoresItsPlace_data() {
        // place is the main window's geometry; roomAround tells whether the centring is checked.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("roomAround");
        QTest::newRow("mid-screen") << QRect(150, 200, 500, 400) << true;
        // Near the corner, a result window centred on the main window could reach past the
        // screen's available area, so only containment is checked.
        QTest::newRow("near the top-left corner") << QRect(10, 40, 300, 250) << false;
    }
    void resultOpensOverTheMainWindowAndBackRestoresItsPlace() {
        QFETCH(QRect, place);
        QFETCH(bool, roomAround);
        main_->setGeometry(place);
        const QRect before = main_->geometry();
        // Two rounds show that Back restores the place every time, not just the first.
        for (int round = 0; round < 2; ++round) {
            ShowReadingOf("Hasta");
            QVERIFY(Result()->isVisible());
            QVERIFY(!main_->isVisible());
            const QRect shown = Result()->frameGeometry();
            const QRect available = Result()->screen()->availableGeometry();
            QVERIFY(available.contains(shown));
            // The main window is hidden here, but its frame geometry still gives the centre to
            // compare against; 2 pixels of slack allow for rounding.
            const QPoint off = shown.center() - main_->frameGeometry().center();
            if (roomAround) {
                QVERIFY2(off.manhattanLength() <= 2,
                         qPrintable(QString("off by %1,%2").arg(off.x()).arg(off.y())));
            }
            // This clicks the Back button itself, where other tests call cmdBack_Click directly.
            Result()->cmdBack->click();
            // Destroys the result window Back scheduled for deletion, so the next round starts
            // without it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(main_->isVisible());
            QCOMPARE(main_->geometry(), before);
        }
    }

    // A reading handed over by a later start replaces the one on screen; a file that is not a
    // reading leaves it alone.
    void handedOverReadingReplacesTheOneOnScreen() {
        ShowReadingOf("Hasta");
        QPointer<frmTarabeadResult> first = Result();
        WriteFile(Path("next.tbx"), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        // Holds a plain-text name, which the checks above refuse as not a reading.
        WriteFile(Path("plain.tbx"), QByteArray("Revati\r\n"));
        // The refused hand-over leaves the same window and reading on screen.
        main_->ShowHandedOverReading(Path("plain.tbx"));
        QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Check The File."});
        QCOMPARE(Result(), first.data());
        QCOMPARE(ShownName(), std::string("Hasta"));

        // Tab 1 is set on the old window, so the tab check below proves the new one opens on tab
        // 0.
        first->TS->setCurrentIndex(1);
        main_->ShowHandedOverReading(Path("next.tbx"));
        // The replaced window was scheduled for deletion; after the flush the QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(Result() && Result()->isVisible());
        QCOMPARE(Result()->TS->currentIndex(), 0);
        QCOMPARE(ShownName(), std::string("Revati"));
        QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("FOUR MUKHI")));
        QVERIFY(!main_->isVisible());
        Result()->cmdBack->click();
        QVERIFY(main_->isVisible());
    }

    // A reading handed over while a box is open over the result window (the box's event loop
    // delivers the hand-over) must not destroy that window under its box: it is shown once the
    // box has closed. Once, this freed the box's owner while the box still ran.
    void handedOverReadingWaitsForAnOpenBox() {
        ShowReadingOf("Hasta");
        // The empty file is refused and opens a message box; while that box is up, the callback
        // hands over next.tbx.
        WriteFile(Path("empty.tbx"), QByteArray());
        WriteFile(Path("next.tbx"), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        QPointer<QWidget> owner;
        bool ownerOutlivedItsBox = false;
        // Runs while the next message box is showing and receives the widget that owns the box.
        dialogs_.WhileNextMessageShows = [&](QWidget* boxOwner) {
            owner = boxOwner;
            main_->ShowHandedOverReading(Path("next.tbx"));
            // What the box's own event loop would do with a window closed meanwhile.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The owner must still exist after the flush: the hand-over may not delete it while
            // its box runs.
            ownerOutlivedItsBox = !owner.isNull();
        };
        main_->ShowHandedOverReading(Path("empty.tbx"));
        QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Check The File."});
        QVERIFY(ownerOutlivedItsBox);
        QCOMPARE(ShownName(), std::string("Hasta"));
        // Box closed: the waiting reading comes.
        QTRY_COMPARE(ShownName(), std::string("Revati"));
        QVERIFY(Result() && Result()->isVisible());
        QVERIFY(Result()->RTB[1]->toPlainText().contains(QStringLiteral("FOUR MUKHI")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once the box has closed and deletions are flushed, the old window is gone.
        QVERIFY(owner.isNull());  // the old window is gone once its box is
    }

    // A named pipe, a socket or a device under a reading's name is refused at once, by File >
    // Open and by a hand-over alike; the window never waits for a writer.
    void whatIsNotAFileIsRefusedAtOnce() {
        // Opening a named pipe for reading blocks until a writer appears, so a check made only
        // after opening it would hang; the timer bounds both attempts together to 5 seconds.
        QVERIFY(::mkfifo(Path("pipe.tbx").toLocal8Bit().constData(), 0600) == 0);
        QElapsedTimer timer;
        timer.start();
        Open(Path("pipe.tbx"));
        main_->ShowHandedOverReading(Path("pipe.tbx"));
        QVERIFY(timer.elapsed() < 5000);
        const QString expected =
            QStringLiteral("Please Check The File.\n%1 is a named pipe, not a file.")
                .arg(Path("pipe.tbx"));
        // File > Open and the hand-over each give the same message naming the pipe.
        QCOMPARE(dialogs_.MessageTexts(), QStringList({expected, expected}));
        QVERIFY(Result() == nullptr);
    }

    void openingLeavesTheMainWindowAndBirthDetailsAlone() {
        // A typed request first, so there are fields that opening a file could overwrite.
        TypeExampleA();
        main_->cmdCalculate->click();
        Result()->cmdBack_Click();
        WriteFile(Path("r.tbx"), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        Open(Path("r.tbx"));
        // A reading from a one-line file carries no details, so opening it leaves every typed
        // field as it was.
        QCOMPARE(main_->txtName->text(), QStringLiteral("Asha"));
        QCOMPARE(main_->cboYear->currentText(), QStringLiteral("1947"));
        QCOMPARE(main_->cboTimeZone->currentIndex(), 34);
        QCOMPARE(main_->txtLonDeg->text(), QStringLiteral("77"));
    }

    void unreadableFilesAreRefused() {
        // A folder named like a reading gets its own explanation; a missing file gets the bare
        // message.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.tbx")));
        Open(Path("folder.tbx"));
        Open(Path("missing.tbx"));
        QStringList expected{QStringLiteral("Please Check The File.\n%1 is a folder, not a file.")
                                 .arg(Path("folder.tbx")),
                             "Please Check The File."};
        // Permissions do not stop root from reading, so the locked file is only tried for other
        // users.
        if (geteuid() != 0) {  // permissions do not bind the superuser
            WriteFile(Path("locked.tbx"), "\xA7\xBA\xCB\xB6\xC9\xBE\r\n");
            // Empty permissions leave no one but the superuser able to read the file.
            QFile::setPermissions(Path("locked.tbx"), QFileDevice::Permissions());
            Open(Path("locked.tbx"));
            expected << "Please Check The File.";
        }
        QCOMPARE(dialogs_.MessageTexts(), expected);
        QVERIFY(Result() == nullptr);
    }

    void aHugeFileWithoutLineBreaksIsNoReading() {
        {
            QFile f(Path("huge.tbx"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1 << 20 is 1,048,576 bytes with no line break; 50 such blocks make 52,428,800 bytes,
            // the number in the message.
            const QByteArray block(1 << 20, '\xA7');
            for (int i = 0; i < 50; ++i) f.write(block);
        }
        // Refused by its size before any of it is read.
        Open(Path("huge.tbx"));
        QCOMPARE(dialogs_.MessageTexts(),
                 QStringList{QStringLiteral("Please Check The File.\n%1 is too large to be a "
                                            "reading (52428800 bytes).")
                                 .arg(Path("huge.tbx"))});
        QVERIFY(!Result());
    }

    void aFailedSaveSaysSoAndHarmsNothing_data() {
        // target is relative to the test folder; needsPermissions marks the row that relies on a
        // read-only folder.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("needsPermissions");
        QTest::newRow("folder gone") << "gone/reading.tbx" << false;
        QTest::newRow("name taken by a folder") << "folder.tbx" << false;
        QTest::newRow("read-only folder with an earlier reading") << "ro/reading.tbx" << true;
    }
    void aFailedSaveSaysSoAndHarmsNothing() {
        QFETCH(QString, target);
        QFETCH(bool, needsPermissions);
        if (needsPermissions && geteuid() == 0) QSKIP("permissions do not bind the superuser");
        // All three obstacles are built for every row: a folder named folder.tbx, and ro holding
        // an earlier reading, then made read and execute only for its owner.
        QDir(dir_->path()).mkdir(QStringLiteral("folder.tbx"));
        QDir(dir_->path()).mkdir(QStringLiteral("ro"));
        WriteFile(Path("ro/reading.tbx"), "earlier reading");
        QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ShowReadingOf("Revati");
        Save(Path(target));
        QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        QCOMPARE(dialogs_.Messages[0].Title, QStringLiteral("Tarabead"));
        QVERIFY(
            dialogs_.Messages[0].Text.startsWith(QStringLiteral("The reading could not be saved")));
        // Whichever row failed, the earlier reading is unchanged, the folder is still a folder,
        // and no folder called gone was created.
        QCOMPARE(ReadFile(Path("ro/reading.tbx")), QByteArray("earlier reading"));
        QVERIFY(QFileInfo(Path("folder.tbx")).isDir());
        QVERIFY(!QFile::exists(Path("gone")));
        // Write permission is given back so the temporary folder can be deleted with its contents.
        QFile::setPermissions(
            Path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The entries of a File > Open Recent menu, as it shows them when File opens.
    static QStringList RecentLabels(result::RecentReadingsMenu* menu) {
        // Refresh rebuilds the entries as the menu does when File opens; separators are skipped,
        // while Clear List stays in the labels.
        menu->Refresh();
        QStringList labels;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) labels << action->text();
        return labels;
    }

    // Matches the full text, including & markers, after the same rebuild; null when no entry
    // carries that label.
    static QAction* RecentEntry(result::RecentReadingsMenu* menu, const QString& label) {
        menu->Refresh();
        for (QAction* action : menu->actions())
            if (action->text() == label) return action;
        return nullptr;
    }

    // Saved and opened readings come back through File > Open Recent in both windows, newest
    // first, named by person, nakshatra and file, also in a later run; choosing one opens it
    // as File > Open does.
    void openRecentBringsBackSavedAndOpenedReadings() {
        // With a fresh settings store nothing has been saved or opened, so the submenu starts
        // disabled.
        QVERIFY(!main_->mnuOpenRecent->menuAction()->isEnabled());  // nothing yet
        TypeExampleA();
        // A single & in action text marks a keyboard shortcut, so the menu must double it for the
        // name to show as typed, as expected[1] checks.
        main_->txtName->setText(QStringLiteral("Asha & Co"));
        main_->cmdCalculate->click();
        Save(Path("asha.tbx"));
        Result()->cmdBack_Click();
        WriteFile(Path("hasta.tbx"), QByteArray(result::ReadingFileBytes("Hasta").c_str()));
        Open(Path("hasta.tbx"));
        // Newest first: the opened hasta.tbx comes before the saved asha.tbx. A reading from a
        // one-line file has no person, so its label holds only the nakshatra and the file.
        const QStringList expected{QStringLiteral("Hasta \u00B7 hasta.tbx"),
                                   QStringLiteral("Asha && Co \u00B7 Pushya \u00B7 asha.tbx"),
                                   QStringLiteral("C&lear List")};
        QCOMPARE(RecentLabels(Result()->mnuOpenRecent), expected);

        // A later run: a fresh main window reads the same list.
        Result()->cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_ = std::make_unique<frmMain>();
        main_->show();
        QCOMPARE(RecentLabels(main_->mnuOpenRecent), expected);
        QVERIFY(main_->mnuOpenRecent->menuAction()->isEnabled());
        QAction* asha = RecentEntry(main_->mnuOpenRecent, expected[1]);
        QVERIFY(asha);
        // The tooltip gives the full path with the platform's native separators.
        QCOMPARE(asha->toolTip(), QDir::toNativeSeparators(Path("asha.tbx")));
        asha->trigger();
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(ShownName(), std::string("Pushya"));
        QCOMPARE(Result()->Heading().PersonName, QStringLiteral("Asha & Co"));
        // Opening an entry moves it to the top of the list.
        QCOMPARE(RecentLabels(main_->mnuOpenRecent)[0], expected[1]);

        // From the result window's own list: the chosen reading takes this one's place.
        QPointer<frmTarabeadResult> first = Result();
        // The entry is triggered from the result window's own menu, and the reading it names
        // replaces that window.
        RecentEntry(Result()->mnuOpenRecent, QStringLiteral("Hasta \u00B7 hasta.tbx"))->trigger();
        QVERIFY(Result() && Result() != first.data());
        QCOMPARE(ShownName(), std::string("Hasta"));

        // Clear List empties it everywhere.
        RecentEntry(Result()->mnuOpenRecent, QStringLiteral("C&lear List"))->trigger();
        QCOMPARE(RecentLabels(main_->mnuOpenRecent), QStringList{QStringLiteral("C&lear List")});
        QVERIFY(!main_->mnuOpenRecent->menuAction()->isEnabled());
    }

    // A listed file that has gone leaves the list with a note; one that is no longer a reading
    // gets File > Open's message, and nothing on screen changes.
    void openRecentTakesGoneFilesOffTheListAndChecksTheRest() {
        WriteFile(Path("gone.tbx"), QByteArray(result::ReadingFileBytes("Hasta").c_str()));
        WriteFile(Path("spoilt.tbx"), QByteArray(result::ReadingFileBytes("Revati").c_str()));
        // Opening both files lists them, spoilt.tbx newest; then one is deleted and the other
        // overwritten with plain text.
        Open(Path("gone.tbx"));
        Open(Path("spoilt.tbx"));
        Result()->cmdBack_Click();
        QVERIFY(QFile::remove(Path("gone.tbx")));
        WriteFile(Path("spoilt.tbx"), QByteArray("not a reading\r\n"));

        // A gone file gives an information box, not an error, and no window opens.
        RecentEntry(main_->mnuOpenRecent, QStringLiteral("Hasta \u00B7 gone.tbx"))->trigger();
        QCOMPARE(dialogs_.Messages.size(), std::size_t{1});
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Information);
        QCOMPARE(dialogs_.Messages[0].Text,
                 QDir::toNativeSeparators(Path("gone.tbx")) +
                     QStringLiteral(" is no longer there, so it has been taken off the list of "
                                    "recent readings."));
        QVERIFY(!Result());
        // Only the gone entry leaves the list; spoilt.tbx stays until it is tried.
        QCOMPARE(RecentLabels(main_->mnuOpenRecent),
                 (QStringList{QStringLiteral("Revati \u00B7 spoilt.tbx"),
                              QStringLiteral("C&lear List")}));

        // Clears the log so only the spoilt entry's message is checked.
        dialogs_.Clear();
        RecentEntry(main_->mnuOpenRecent, QStringLiteral("Revati \u00B7 spoilt.tbx"))->trigger();
        QCOMPARE(dialogs_.MessageTexts(), QStringList{"Please Check The File."});
        QVERIFY(!Result());
        QVERIFY(main_->isVisible());
    }

    // The Periods tab follows the reading: Example A's periods after the request and after its
    // saved file is reopened; a one-line file says how to get them.
    void thePeriodsTabFollowsTheReading() {
        // The tab shows periods when the current page does not hold the label asking for birth
        // details.
        const auto showsPeriods = [this] {
            const result::PeriodsTab* periods = Result()->periodsTab;
            return !periods->pages->currentWidget()->isAncestorOf(periods->lblNeedsDetails);
        };
        TypeExampleA();
        main_->txtName->setText(QStringLiteral("Asha Rao"));
        main_->cmdCalculate->click();
        QVERIFY(showsPeriods());
        const QString balance = Result()->periodsTab->lblBalance->text();
        // Example A's Pushya is ruled by Saturn, so the birth falls in a Saturn period; the
        // remaining balance and the nine top-level periods are checked.
        QVERIFY2(balance.contains(QStringLiteral("Saturn, 18 years 0 months 24 days")),
                 qPrintable(balance));
        QCOMPARE(Result()->periodsTab->tvwPeriods->topLevelItemCount(), 9);
        Save(Path("asha.tbx"));
        Result()->cmdBack_Click();

        // A one-line file has no birth details, so the tab shows the page that asks for them.
        WriteFile(Path("old.tbx"), QByteArray(result::ReadingFileBytes("Pushya").c_str()));
        Open(Path("old.tbx"));
        QVERIFY(!showsPeriods());

        // The file saved with details brings back the periods, down to the same balance text.
        Open(Path("asha.tbx"));
        QVERIFY(showsPeriods());
        QCOMPARE(Result()->periodsTab->lblBalance->text(), balance);
    }

    // A save or export that fails part-way (a full disk, a quota met only at the flush to the
    // disk, a named pipe in the file's place) says so with the system's reason and leaves the
    // earlier file as it was, with nothing beside it. Once, a full disk emptied the reading.
    void aFailureMidWayKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failAfterBytes");  // -1: the writes succeed
        QTest::addColumn<int>("commitError");     // 0: the flush succeeds
        QTest::addColumn<QString>("reason");
        // Writes fail with ENOSPC after 3 bytes; the reason texts are the system's standard
        // messages for ENOSPC, EDQUOT and EIO.
        QTest::newRow("reading, disk full") << "r.tbx" << 3 << 0 << "No space left on device";
        QTest::newRow("reading, quota at the flush")
            << "r.tbx" << -1 << EDQUOT << "Disk quota exceeded";
        // A named pipe stands where the file goes; no reason text is checked for it.
        QTest::newRow("reading, named pipe") << "pipe.tbx" << -1 << 0 << "";
        QTest::newRow("PDF, disk full") << "r.pdf" << 1000 << 0 << "No space left on device";
        QTest::newRow("PDF, I/O error at the flush")
            << "r.pdf" << -1 << EIO << "Input/output error";
    }
    void aFailureMidWayKeepsTheEarlierFile() {
        QFETCH(QString, name);
        QFETCH(int, failAfterBytes);
        QFETCH(int, commitError);
        QFETCH(QString, reason);
        const QString target = Path(name);
        const QByteArray earlier = QByteArray(result::ReadingFileBytes("Hasta").c_str());
        // The target holds either a named pipe or an earlier Hasta reading that must survive the
        // failure.
        if (name.startsWith("pipe"))
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        else
            WriteFile(target, earlier);
        ShowReadingOf("Revati");
        // Failures are armed only once the reading is on screen, and cleared right after the
        // single save or export, so later writes succeed.
        if (failAfterBytes >= 0) files::FailWritesAfter(std::size_t(failAfterBytes), ENOSPC);
        if (commitError != 0) files::FailCommitWith(commitError);
        dialogs_.ChosenFiles.push_back(target);
        if (name.endsWith(".pdf"))
            Result()->mnuExportPdf_Click();
        else
            Result()->cmdSave->click();
        files::ClearWriteFailure();

        QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
        const QString text = dialogs_.Messages[0].Text;
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        // The message begins "The reading could not be " or "The PDF could not be ", depending on
        // the suffix.
        QVERIFY2(text.startsWith(QStringLiteral("The %1 could not be ")
                                     .arg(name.endsWith(".pdf") ? "PDF" : "reading")),
                 qPrintable(text));
        QVERIFY2(text.contains(target), qPrintable(text));
        if (!reason.isEmpty()) QVERIFY2(text.endsWith("\n" + reason), qPrintable(text));
        // The pipe remains a pipe: nothing replaced it with a regular file.
        if (name.startsWith("pipe"))
            QVERIFY(QFileInfo(target).isFile() == false && QFileInfo::exists(target));
        else
            QCOMPARE(ReadFile(target), earlier);
        // Hidden and system entries are listed too, so a temporary file left beside the target, or
        // a stray pipe, would show; only the target and shown.tbx may remain.
        QCOMPARE(
            QDir(dir_->path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({name, "shown.tbx"}));
    }

    void placeSearchAsksForTheMissingPlaceInOrder_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Rows empty the fields from the country backwards: the message and focus go to the first
        // empty field in the order City, State, Country, and a complete place needs no name.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "Please Enter City"
                                   << "txtCity";
        QTest::newRow("state and country empty") << "Pune"
                                                 << ""
                                                 << ""
                                                 << "Please Enter State"
                                                 << "txtState";
        QTest::newRow("country empty") << "Pune"
                                       << "Maharashtra"
                                       << ""
                                       << "Please Enter Country"
                                       << "txtCountry";
        QTest::newRow("complete, name empty") << "Pune"
                                              << "Maharashtra"
                                              << "India"
                                              << ""
                                              << "";
    }
    void placeSearchAsksForTheMissingPlaceInOrder() {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Focus starts on the name, so the focus check shows that the message moved it to the
        // missing field.
        main_->txtName->setFocus();
        main_->txtCity->setText(city);
        main_->txtState->setText(state);
        main_->txtCountry->setText(country);
        // Command1 runs the place search.
        main_->Command1->click();
        if (message.isEmpty()) {
            QVERIFY(dialogs_.Messages.empty());
            QCOMPARE(opened_.size(), 1);
            // The q value joins city, state and country with "Latitude Longitude", separated by
            // spaces.
            QCOMPARE(QUrlQuery(opened_[0]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                     QStringLiteral("Pune Maharashtra India Latitude Longitude"));
        } else {
            QCOMPARE(dialogs_.MessageTexts(), QStringList{message});
            QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
            // A missing field stops the search before any address is opened.
            QVERIFY(opened_.isEmpty());
            QCOMPARE(main_->focusWidget() ? main_->focusWidget()->objectName() : QString(), focus);
        }
    }

    void placeSearchTextCannotAlterTheAddress() {
        // Each of &, =, #, + and % could split the query, start a fragment or change a character;
        // all must stay inside the single q value.
        const QUrl url = WebSearchAddress(QStringLiteral("A&q=B #C+D %20 \u00e9"));
        QCOMPARE(url.host(), QStringLiteral("duckduckgo.com"));
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 QStringLiteral("A&q=B #C+D %20 \u00e9"));
    }

    void universalTimeFollowsTheFieldsAndTheNoteAFarZone() {
        QCOMPARE(main_->lblUniversalTime->text(), QString());  // no longitude yet
        TypeExampleA();
        // 00:00 on 15 August at UTC+5:30 is 18:30 on the 14th; ticking daylight saving adds an
        // hour to the offset, giving 17:30.
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 14 August 1947, 18:30"));
        QCOMPARE(main_->lblZoneHint->text(), QString());
        main_->chkDST->setChecked(true);
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 14 August 1947, 17:30"));
        // West by mistake: the Indian zone still counts eastward, and is far from 77 deg W.
        main_->optLong[1]->setChecked(true);
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 14 August 1947, 17:30"));
        QVERIFY(main_->lblZoneHint->text().contains(QStringLiteral("East/West")));
        // Eastern Standard Time is UTC−5, or −4 with daylight saving, so 00:00 on the 15th is
        // 04:00 Universal Time.
        main_->cboTimeZone->setCurrentIndex(27);  // Eastern Standard Time: near 77 deg W
        QCOMPARE(main_->lblZoneHint->text(), QString());
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 15 August 1947, 04:00"));
        // Without a longitude degree the line stays empty.
        main_->txtLonDeg->clear();
        QCOMPARE(main_->lblUniversalTime->text(), QString());
        // Neither changes a request.
        TypeExampleA();
        main_->chkDST->setChecked(false);
        main_->cmdCalculate->click();
        QCOMPARE(ShownName(), std::string("Pushya"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include compiles
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(ReadingFilesTest)
#include "ReadingFiles_test.moc"
