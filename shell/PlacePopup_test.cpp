// The atlas under the City box: the list of places as the user types, chosen by keyboard or mouse,
// and the zone the time-zone history proposes for the typed date and time.
#include "shell/PlacePopup.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest>
#include <memory>
#include <optional>

#include "result/frmTarabeadResult.h"
#include "shell/frmMain.h"
#include "shell/testing/MainWindowFixture.h"

using namespace tarabead;

class PlacePopupTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture window_;
    testing::RecordingDialogService& dialogs_ = window_.Dialogs;
    std::unique_ptr<frmMain>& main_ = window_.Main;

    QAbstractItemView* Popup() { return main_->placePopup->Completer()->popup(); }

    // Date and time typed into the lists by keyboard search, as a user does with the keyboard.
    void TypeMoment(const char* day, const char* month, const char* year, const char* hour,
                    const char* minute) {
        const std::pair<QComboBox*, const char*> typed[] = {
            {main_->cboDate, day},  {main_->cboMonth, month},   {main_->cboYear, year},
            {main_->cboHour, hour}, {main_->cboMinute, minute},
        };
        for (const auto& [list, text] : typed) {
            list->setFocus();
            // Home goes to the first entry; a search typed there would step past it.
            QTest::keyClick(list, Qt::Key_Home);
            if (list->itemText(0) != QString::fromLatin1(text)) {
                QTest::keyClicks(list, QString::fromLatin1(text));
            }
            QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search each list
        }
    }

    // Types text into the City box and picks the row-th entry of the list with Down and Enter.
    void ChooseByKeyboard(const char* typed, int row = 0) {
        main_->txtCity->setFocus();
        main_->txtCity->clear();
        QTest::keyClicks(main_->txtCity, QString::fromUtf8(typed));
        QVERIFY(Popup()->isVisible());
        for (int i = 0; i <= row; ++i) QTest::keyClick(Popup(), Qt::Key_Down);
        QTest::keyClick(Popup(), Qt::Key_Return);
        QVERIFY(!Popup()->isVisible());
    }

  private slots:
    void init() {
        window_.SetUp();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() { window_.TearDown(); }

    void exampleAByKeyboardAlone() {
        main_->txtName->setFocus();
        QTest::keyClicks(main_->txtName, QStringLiteral("Asha"));
        TypeMoment("15", "Aug", "1947", "0", "0");
        QApplication::processEvents();
        const QPoint calculateBefore = main_->cmdCalculate->mapTo(main_.get(), QPoint());
        main_->txtCity->setFocus();
        QTest::keyClicks(main_->txtCity, QStringLiteral("Pun"));
        QVERIFY(Popup()->isVisible());
        const QAbstractItemModel* model = Popup()->model();
        QVERIFY(model->rowCount() >= 1 && model->rowCount() <= 10);
        QCOMPARE(model->index(0, 0).data().toString(),
                 QStringLiteral("Pune \u2014 Maharashtra, India"));
        QTest::keyClick(Popup(), Qt::Key_Down);
        QTest::keyClick(Popup(), Qt::Key_Return);

        QCOMPARE(main_->txtCity->text(), QStringLiteral("Pune"));
        QCOMPARE(main_->txtState->text(), QStringLiteral("Maharashtra"));
        QCOMPARE(main_->txtCountry->text(), QStringLiteral("India"));
        QCOMPARE(main_->txtLatDeg->text() + ':' + main_->txtLatMin->text(),
                 QStringLiteral("18:31"));
        QVERIFY(main_->optLat[0]->isChecked());
        QCOMPARE(main_->txtLonDeg->text() + ':' + main_->txtLonMin->text(),
                 QStringLiteral("73:51"));
        QVERIFY(main_->optLong[0]->isChecked());
        QCOMPARE(main_->cboTimeZone->currentIndex(), 34);
        QVERIFY(!main_->chkDST->isChecked());
        QCOMPARE(main_->lblZoneHistory->text(), QString());
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 14 August 1947, 18:30"));
        // The Universal Time line appeared in room kept for it: nothing below it moved.
        QApplication::processEvents();
        QCOMPARE(main_->cmdCalculate->mapTo(main_.get(), QPoint()), calculateBefore);

        main_->cmdCalculate->setFocus();
        QTest::keyClick(main_->cmdCalculate, Qt::Key_Space);
        QVERIFY(dialogs_.Messages.empty());
        QVERIFY(frmTarabeadResult::Loaded());
        QCOMPARE(frmTarabeadResult::Loaded()->ShownReading().NakshatraName, std::string("Pushya"));
    }

    void theProposalFollowsTheDateAndTheLineSaysWhatTheClocksWere() {
        TypeMoment("1", "Jul", "1975", "12", "0");
        ChooseByKeyboard("Madrid");
        QCOMPARE(main_->txtCountry->text(), QStringLiteral("Spain"));
        QVERIFY(main_->optLong[1]->isChecked());  // 3 deg 42' West
        QCOMPARE(main_->cboTimeZone->currentIndex(), 20);
        QVERIFY(main_->chkDST->isChecked());
        QCOMPARE(main_->lblUniversalTime->text(),
                 QStringLiteral("Universal Time: 1 July 1975, 10:00"));
        QCOMPARE(main_->lblZoneHistory->text(), QString());

        // The user's own choice against the database: one line, read by screen readers.
        const int heightBefore = main_->lblZoneHistory->height();
        const QPoint calculateBefore = main_->cmdCalculate->mapTo(main_.get(), QPoint());
        main_->chkDST->setChecked(false);
        const QString line = QStringLiteral(
            "Madrid, 1 July 1975: the clocks were at UTC+2:00 (summer time); your choice gives "
            "UTC+1:00");
        QCOMPARE(main_->lblZoneHistory->text(), line);
        QCOMPARE(main_->lblZoneHistory->accessibleDescription(), line);
        QApplication::processEvents();
        QCOMPARE(main_->cmdCalculate->mapTo(main_.get(), QPoint()), calculateBefore);
        QCOMPARE(main_->lblZoneHistory->height(), heightBefore);

        // A winter date: the proposal follows, without summer time.
        TypeMoment("15", "Jan", "1975", "12", "0");
        QCOMPARE(main_->cboTimeZone->currentIndex(), 20);
        QVERIFY(!main_->chkDST->isChecked());
        QCOMPARE(main_->lblZoneHistory->text(), QString());

        // Once the city is edited by hand the place is no longer the chosen one.
        QTest::keyClick(main_->txtCity, Qt::Key_Backspace);
        TypeMoment("1", "Jul", "1975", "12", "0");
        QVERIFY(!main_->chkDST->isChecked());
        QCOMPARE(main_->lblZoneHistory->text(), QString());
    }

    void linesForNoRowASkippedAndARepeatedClockTime() {
        struct Case {
            const char* what;
            const char *day, *month, *year, *hour, *minute;
            const char* city;
            int rowBefore;  // the row the user had; kept when no row fits
            int row;
            const char* line;
        } cases[] = {
            {"Kathmandu 1990: +5:45", "1", "Jan", "1990", "12", "0", "Kathmandu", 0, 0,
             "Exact offset from the time-zone history: UTC+5:45 is used; no zone of the list "
             "has it"},
            {"New York, spring forward", "14", "Mar", "2021", "2", "30", "New York", 0, 27,
             "New York, 14 March 2021: the clocks jumped over 02:30, so that time never "
             "happened; it is counted as UTC-5:00"},
            {"New York, fall back", "7", "Nov", "2021", "1", "30", "New York", 0, 27,
             "New York, 7 November 2021: the clocks were set back, so 01:30 happened twice; the "
             "first time, at UTC-4:00, is used"},
        };
        for (const Case& c : cases) {
            main_->cboTimeZone->setCurrentIndex(c.rowBefore);
            TypeMoment(c.day, c.month, c.year, c.hour, c.minute);
            ChooseByKeyboard(c.city);
            QCOMPARE(main_->txtCity->text(), QString::fromLatin1(c.city));
            QCOMPARE(main_->cboTimeZone->currentIndex(), c.row);
            QCOMPARE(main_->lblZoneHistory->text(), QString::fromLatin1(c.line));
        }
    }

    void typingOnGoesToTheBoxAndItsKeyFilter() {
        main_->txtCity->setFocus();
        QTest::keyClick(main_->txtCity, Qt::Key_S);
        QVERIFY(!Popup()->isVisible());  // one letter is not enough
        QTest::keyClicks(main_->txtCity, QStringLiteral("ao"));
        QVERIFY(Popup()->isVisible());
        // Typed while the list is open: letters go into the box, digits are discarded as ever.
        QTest::keyClicks(Popup(), QStringLiteral(" pa7"));
        QCOMPARE(main_->txtCity->text(), QStringLiteral("sao pa"));
        QCOMPARE(Popup()->model()->index(0, 0).data().toString(),
                 QStringLiteral("S\u00e3o Paulo \u2014 S\u00e3o Paulo, Brazil"));
        // The digit was refused by the box's own key filter, with its message.
        QCOMPARE(dialogs_.Messages.size(), std::size_t{1});
        QCOMPARE(dialogs_.Messages.front().Text, QStringLiteral("Please enter only letters"));
        // Enter without moving into the list chooses nothing.
        QTest::keyClick(Popup(), Qt::Key_Return);
        QVERIFY(!Popup()->isVisible());
        QCOMPARE(main_->txtState->text(), QString());
        QCOMPARE(main_->txtCity->text(), QStringLiteral("sao pa"));
    }

    // A place found by another of its names: the list shows that name beside the place's own,
    // and City keeps it, in the letters the box takes; the rest comes from the place.
    void aPlaceFoundByAnotherNameKeepsThatNameInCity() {
        struct Case {
            const char* typed;
            const char* shown;
            const char* city;
            const char* state;
            const char* country;
            int zoneRow;
        } cases[] = {
            {"Poona", "Pune (Poona) \u2014 Maharashtra, India", "Poona", "Maharashtra", "India",
             34},
            {"poona", "Pune (Poona) \u2014 Maharashtra, India", "Poona", "Maharashtra", "India",
             34},
            {"Munchen", "Munich (M\u00fcnchen) \u2014 Bavaria, Germany", "Munchen", "Bavaria",
             "Germany", 20},
            {"Bombay", "Mumbai (Bombay) \u2014 Maharashtra, India", "Bombay", "Maharashtra",
             "India", 34},
        };
        TypeMoment("15", "Aug", "1947", "0", "0");
        for (const Case& c : cases) {
            main_->txtCity->setFocus();
            main_->txtCity->clear();
            QTest::keyClicks(main_->txtCity, QString::fromUtf8(c.typed));
            QVERIFY(Popup()->isVisible());
            QCOMPARE(Popup()->model()->index(0, 0).data().toString(), QString::fromUtf8(c.shown));
            QTest::keyClick(Popup(), Qt::Key_Down);
            QTest::keyClick(Popup(), Qt::Key_Return);
            QCOMPARE(main_->txtCity->text(), QString::fromUtf8(c.city));
            QCOMPARE(main_->txtState->text(), QString::fromUtf8(c.state));
            QCOMPARE(main_->txtCountry->text(), QString::fromUtf8(c.country));
            QCOMPARE(main_->cboTimeZone->currentIndex(), c.zoneRow);
        }
        // Still the chosen place under its other name: the proposal follows the date.
        QCOMPARE(main_->txtLatDeg->text() + ':' + main_->txtLatMin->text(), QStringLiteral("19:4"));
        main_->cboTimeZone->setCurrentIndex(0);
        TypeMoment("1", "Jul", "1975", "12", "0");
        QCOMPARE(main_->cboTimeZone->currentIndex(), 34);
    }

    void theMouseChoosesToo() {
        main_->txtCity->setFocus();
        QTest::keyClicks(main_->txtCity, QStringLiteral("sao paulo"));
        QVERIFY(Popup()->isVisible());
        const QModelIndex first = Popup()->model()->index(0, 0);
        QTest::mouseClick(Popup()->viewport(), Qt::LeftButton, {},
                          Popup()->visualRect(first).center());
        QCOMPARE(main_->txtCity->text(), QStringLiteral("Sao Paulo"));
        QCOMPARE(main_->txtState->text(), QStringLiteral("Sao Paulo"));
        QCOMPARE(main_->txtCountry->text(), QStringLiteral("Brazil"));
        QVERIFY(main_->optLat[1]->isChecked());   // South
        QVERIFY(main_->optLong[1]->isChecked());  // West
    }
};

QTEST_MAIN(PlacePopupTest)
#include "PlacePopup_test.moc"
