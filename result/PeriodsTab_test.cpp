// The "Periods" tab: worked example A through the window, the clock switch, the period running on
// a chosen day with its bead, a birth too close to call, and a reading without birth details.
#include "result/PeriodsTab.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "chart/modVedicEphemeris.h"
#include "chart/testing/Readings.h"
#include "reports/ReadingNotice.h"
#include "result/frmTarabeadResult.h"

using namespace tarabead;
namespace eph = tarabead::modVedicEphemeris;

namespace {

using testing::DayT;
using testing::Delhi1947;

// Computes the birth moment's T from the details and takes the Moon's certainty there, the same
// input the window hands to PeriodsTab::ShowPeriods.
eph::MoonCertainty MoonOf(const BirthDetails& details) {
    return eph::MoonCertaintyAt(eph::BirthMomentOf(details).T);
}

// The cells of a row: period, start, end, age.
QStringList Row(const QTreeWidgetItem* item) {
    // The four columns are read in the order of PeriodsTab::Column: PeriodColumn, StartColumn,
    // EndColumn, AgeColumn.
    QStringList cells;
    for (int column = 0; column < 4; ++column) cells << item->text(column);
    return cells;
}

// The items marked as running today, from the main period down.
QStringList RunningPath(const QTreeWidget* tree) {
    // QTreeWidgetItemIterator visits every item, collapsed children included, each parent before
    // its children, so the bold items come out main period first, then sub-period, then third
    // level; the const_cast is there only because the iterator takes a non-const tree.
    QStringList path;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        if (item->font(0).bold()) path << item->text(0);
    }
    return path;
}

}  // namespace

class PeriodsTabTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function; the empty function puts the system clock back, so a fixed
    // day set by one test cannot reach todayFromTheSystemClock or any later test.
    void cleanup() { result::SetPeriodsTodayClock({}); }

    void workedExampleA() {
        // A fixed today makes the running period, and so the highlighted path, the same on every
        // run.
        result::SetPeriodsTodayClock([] { return DayT(2020, 1, 1); });
        result::PeriodsTab tab;
        tab.ShowPeriods(MoonOf(Delhi1947), eph::ClockOffsetMinutes(Delhi1947));
        // Index 1 is the periods page; index 0 is the page without birth details, which the
        // nullopt test below expects.
        QCOMPARE(tab.pages->currentIndex(), 1);
        QCOMPARE(tab.lblBalance->text(),
                 QStringLiteral("Balance at birth: Saturn, 18 years 0 months 24 days"));
        QVERIFY(tab.lblCounting->text().contains(QStringLiteral("365.25 days")));
        QVERIFY(tab.lblCounting->text().contains(QStringLiteral("a twelfth")));
        QCOMPARE(tab.lblClock->text(),
                 QStringLiteral("Dates on the clock of the birth zone (UTC+05:30)."));

        const QTreeWidget* tree = tab.tvwPeriods;
        // Nine main periods, starting with the lord the Moon stood under at birth and following
        // the fixed sequence from there.
        QCOMPARE(tree->topLevelItemCount(), 9);
        QStringList lords;
        for (int i = 0; i < 9; ++i) lords << tree->topLevelItem(i)->text(0);
        QCOMPARE(lords, (QStringList{"Saturn", "Mercury", "Ketu", "Venus", "Sun", "Moon", "Mars",
                                     "Rahu", "Jupiter"}));
        // Saturn's period ends at 20:54 UT on 7 September 1965, 02:24 the next day in India.
        QCOMPARE(Row(tree->topLevelItem(0)),
                 (QStringList{"Saturn", "1946-09-08", "1965-09-08", "before birth"}));
        // Mercury's age at its start equals the balance at birth, because the next period begins
        // exactly when Saturn's remainder runs out; Saturn began before the 1947 birth, hence
        // "before birth".
        QCOMPARE(Row(tree->topLevelItem(1)),
                 (QStringList{"Mercury", "1965-09-08", "1982-09-08", "18 years 0 months 24 days"}));
        const QTreeWidgetItem* saturn = tree->topLevelItem(0);
        // A main period's first sub-period is its own lord, so child(1) is the second lord of the
        // sequence; a sub-period's third level likewise starts with that sub-period's lord, giving
        // "Saturn – Mercury – Mercury".
        QCOMPARE(saturn->childCount(), 9);
        QCOMPARE(saturn->child(1)->text(0), QStringLiteral("Saturn \u2013 Mercury"));
        QCOMPARE(saturn->child(1)->text(1), QStringLiteral("1949-09-11"));  // 03:27 in India
        QCOMPARE(saturn->child(1)->childCount(), 9);
        QCOMPARE(saturn->child(1)->child(0)->text(0),
                 QStringLiteral("Saturn \u2013 Mercury \u2013 Mercury"));

        QVERIFY(tab.lblMinuteShift->text().startsWith(
            QStringLiteral("Each minute of birth time moves these dates by about 5 days")));
        // The Delhi birth is far from a nakshatra edge, so the other-lord line stays hidden.
        QVERIFY(tab.lblOtherLord->isHidden());

        // In Universal Time the dates are those of the worked example.
        tab.chkUniversalTime->setChecked(true);
        // Saturn ends at 20:54 UT on 7 September; adding 5 h 30 min moves it past midnight to the
        // 8th, so only the end date changes between the two clocks, while the start stays
        // 1946-09-08.
        QCOMPARE(Row(tree->topLevelItem(0)),
                 (QStringList{"Saturn", "1946-09-08", "1965-09-07", "before birth"}));
        QCOMPARE(saturn->child(1)->text(1), QStringLiteral("1949-09-10"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Start (UT)"));
        QCOMPARE(tab.lblClock->text(), QStringLiteral("Dates in Universal Time."));
        // Unchecking must refill the dates on the birth clock and rename the header; the switch
        // works in both directions, not once.
        tab.chkUniversalTime->setChecked(false);
        QCOMPARE(tree->topLevelItem(0)->text(2), QStringLiteral("1965-09-08"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Start (UTC+05:30)"));
    }

    // Worked example A on chosen days. The periods running then were worked out by hand from the
    // main periods' starts: the Sun's from 7 September 2009 (Sun 109.6 days, Moon 182.6, Mars
    // 127.8, Rahu 328.7, Jupiter 292.2: from 26 September 2011; its Jupiter 39.0 days, Saturn
    // 46.3, Mercury 41.4), the Moon's from 8 September 2015 (Moon 304.4 days, Mars 213.1, Rahu
    // 547.9, Jupiter 487.0, Saturn 578.3: from 9 December 2019; its Saturn 91.6 days).
    void runningPeriodAndItsBead_data() {
        // Each row gives a fixed today, the expected bold path from main period down, the bead
        // sentence and the accessible names of the pictures shown.
        QTest::addColumn<double>("today");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("bead");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("the Sun's period: the Sun's three beads")
            << DayT(2012, 1, 1)
            << QStringList{"Sun", "Sun \u2013 Jupiter", "Sun \u2013 Jupiter \u2013 Mercury"}
            << QStringLiteral(
                   "The Sun\u2019s main period runs today. The Rudraksha report\u2019s beads for "
                   "the Sun are the One Mukhi Rudraksha, Eleven Mukhi Rudraksha and Twelve Mukhi "
                   "Rudraksha, traditionally worn while the planet\u2019s period runs.")
            << QStringList{"One Mukhi Rudraksha", "Eleven Mukhi Rudraksha",
                           "Twelve Mukhi Rudraksha"};
        QTest::newRow("the Moon's period: the two-faced bead")
            << DayT(2020, 1, 1)
            << QStringList{"Moon", "Moon \u2013 Saturn", "Moon \u2013 Saturn \u2013 Saturn"}
            << QStringLiteral(
                   "The Moon\u2019s main period runs today. The Rudraksha report\u2019s bead for "
                   "the Moon is the Two Mukhi Rudraksha, traditionally worn while the "
                   "planet\u2019s "
                   "period runs.")
            << QStringList{"Two Mukhi Rudraksha"};
        // 1940 falls before the cycle's first day, 1946-09-08, so nothing is bold, no picture is
        // shown and the frame is hidden.
        QTest::newRow("a day before the cycle: nothing runs")
            << DayT(1940, 1, 1) << QStringList{}
            << QStringLiteral(
                   "No period of this cycle runs today: its 120 years run from 1946-09-08 to "
                   "2066-09-08.")
            << QStringList{};
    }
    void runningPeriodAndItsBead() {
        QFETCH(double, today);
        QFETCH(QStringList, path);
        QFETCH(QString, bead);
        QFETCH(QStringList, pictures);
        // today is captured by value because the clock is kept after this function returns, until
        // cleanup clears it.
        result::SetPeriodsTodayClock([today] { return today; });
        result::PeriodsTab tab;
        tab.ShowPeriods(MoonOf(Delhi1947), eph::ClockOffsetMinutes(Delhi1947));
        QCOMPARE(RunningPath(tab.tvwPeriods), path);
        QCOMPARE(tab.lblRunningBead->text(), bead);
        QStringList shown;
        for (const QLabel* picture : tab.fraBeadPictures->findChildren<QLabel*>()) {
            // Every picture label must carry a loaded pixmap; its accessible name is the bead's
            // name compared below.
            QVERIFY(!picture->pixmap().isNull());
            shown << picture->accessibleName();
        }
        QCOMPARE(shown, pictures);
        // The picture frame is hidden exactly when the running lord has no bead to show.
        QCOMPARE(tab.fraBeadPictures->isHidden(), pictures.isEmpty());
        // The notice is the same text the printed reading ends with.
        QCOMPARE(tab.lblNotice->text(), QString::fromUtf8(reports::TraditionNotice.data()));
        // With nothing running there is no current item, so the checks on opening and highlighting
        // do not apply.
        if (path.isEmpty()) return;
        // The running period is current, its main and sub-period open, the others closed.
        const QTreeWidgetItem* current = tab.tvwPeriods->currentItem();
        QVERIFY(current != nullptr);
        QCOMPARE(current->text(0), path.back());
        QVERIFY(current->parent()->isExpanded());
        QVERIFY(current->parent()->parent()->isExpanded());
        int expandedMain = 0;
        // isExpanded converts to 0 or 1; the sum proves that only the running main period is open.
        for (int i = 0; i < 9; ++i) expandedMain += tab.tvwPeriods->topLevelItem(i)->isExpanded();
        QCOMPARE(expandedMain, 1);
        // The running item's fill matches its parent's, so the whole running path carries one
        // highlight colour, and the style check makes sure that colour is a real fill, not an
        // absent brush.
        QCOMPARE(current->background(0).color(), current->parent()->background(1).color());
        QVERIFY(current->background(0).style() != Qt::NoBrush);
    }

    // A birth minutes past a nakshatra crossing: an error of a few minutes in the birth time would
    // change the first lord, and the tab must say which lord that would be.
    void aBirthTooCloseToCallNamesTheOtherLord() {
        // 4.5 minutes after the Moon entered Pushya.
        const BirthDetails b = testing::Birth(14, 8, 1947, 23, 2, 5, 30, 77, 13, true);
        result::PeriodsTab tab;
        tab.ShowPeriods(MoonOf(b), eph::ClockOffsetMinutes(b));
        QVERIFY(!tab.lblOtherLord->isHidden());
        QCOMPARE(tab.lblOtherLord->text(),
                 QStringLiteral("The birth is too close to the edge of Pushya to call: a birth a "
                                "few minutes earlier would have the Moon in Punarvasu, and the "
                                "whole sequence would begin with Jupiter\u2019s period instead of "
                                "Saturn\u2019s."));
        // A reading shown after it, far from any crossing, says nothing of the kind.
        tab.ShowPeriods(MoonOf(Delhi1947), eph::ClockOffsetMinutes(Delhi1947));
        QVERIFY(tab.lblOtherLord->isHidden());
    }

    void aReadingWithoutBirthDetailsSaysHowToGetThem() {
        result::PeriodsTab tab;
        tab.ShowPeriods(MoonOf(Delhi1947), eph::ClockOffsetMinutes(Delhi1947));
        // A full reading shown first proves that nullopt also empties the tree and switches the
        // page back, not merely leaves it untouched.
        tab.ShowPeriods(std::nullopt, 0);
        QCOMPARE(tab.pages->currentIndex(), 0);
        QCOMPARE(tab.tvwPeriods->topLevelItemCount(), 0);
        const QString text = tab.lblNeedsDetails->text();
        QVERIFY(text.contains(QStringLiteral("need the birth details")));
        QVERIFY(
            text.contains(QStringLiteral("open a reading that was saved with its birth details")));
        QVERIFY(text.contains(QStringLiteral("make the reading again from the main window")));
    }

    // The window's third tab shows the periods handed to it; the keyboard reaches the clock
    // switch and the tree, and every control says what it is.
    // Without a clock set, today is the system's day, counted as the chart counts instants.
    void todayFromTheSystemClock() {
        // The UTC date's midnight as T; PeriodsToday must lie within that day, and 1/36525 of a
        // Julian century is one day, with 1e-9 allowed for rounding at the day's end.
        const QDate date = QDateTime::currentDateTimeUtc().date();
        const double midnight = DayT(date.year(), date.month(), date.day());
        const double today = result::PeriodsToday();
        QVERIFY(today >= midnight);
        QVERIFY(today < midnight + 1 / 36525.0 + 1e-9);
        // Once a clock is set, PeriodsToday returns its value unchanged.
        result::SetPeriodsTodayClock([] { return 0.5; });
        QCOMPARE(result::PeriodsToday(), 0.5);
    }

    void theResultWindowsThirdTab() {
        result::SetPeriodsTodayClock([] { return DayT(2020, 1, 1); });
        frmTarabeadResult* r = frmTarabeadResult::Instance();
        r->ShowPeriods(MoonOf(Delhi1947), eph::ClockOffsetMinutes(Delhi1947));
        r->resize(800, 600);
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        // The window has three tabs, and the third, at index 2, is Periods; selecting it must
        // bring periodsTab to the front of frames.
        QCOMPARE(r->TS->count(), 3);
        QCOMPARE(r->TS->tabText(2), QStringLiteral("Periods"));
        r->TS->setCurrentIndex(2);
        QCOMPARE(r->frames->currentWidget(), r->periodsTab);
        QCOMPARE(r->periodsTab->tvwPeriods->topLevelItemCount(), 9);
        // NextTab from the third tab lands on fraNakshatra, and PreviousTab returns to the
        // periods.
        r->NextTab();
        QCOMPARE(r->frames->currentWidget(), r->fraNakshatra);
        r->PreviousTab();
        QCOMPARE(r->frames->currentWidget(), r->periodsTab);

        result::PeriodsTab* tab = r->periodsTab;
        tab->chkUniversalTime->setFocus();
        QVERIFY(tab->chkUniversalTime->hasFocus());
        // Tab from the clock switch must reach the tree next in the focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tab->tvwPeriods);
        // Home makes the first main period current and Right opens it, so the tree works without a
        // mouse.
        QTest::keyClick(tab->tvwPeriods, Qt::Key_Home);
        QCOMPARE(tab->tvwPeriods->currentItem()->text(0), QStringLiteral("Saturn"));
        QTest::keyClick(tab->tvwPeriods, Qt::Key_Right);
        QVERIFY(tab->tvwPeriods->topLevelItem(0)->isExpanded());
        // Each control needs an accessible name; a failure reports the control's objectName.
        for (QWidget* w : QList<QWidget*>{tab->lblBalance, tab->lblCounting, tab->chkUniversalTime,
                                          tab->tvwPeriods, tab->lblMinuteShift, tab->lblRunningBead,
                                          tab->lblNotice, tab->lblNeedsDetails})
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        r->cmdBack_Click();
        // Deferred deletions posted while the window goes back are run here, so its objects are
        // gone before the test function ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Builds main: it creates the application and runs every private slot as a test, feeding the _data
// slot's rows to the test function of the same name.
QTEST_MAIN(PeriodsTabTest)
#include "PeriodsTab_test.moc"
