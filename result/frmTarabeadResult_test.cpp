// The result window: its tabs, Back and the ways it ends the program.
#include "result/frmTarabeadResult.h"

#include <QAbstractTextDocumentLayout>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>

#include "desktop/WindowConventions.h"
#include "desktop/modHelp.h"
#include "desktop/testing/MenuAccessKeys.h"
#include "desktop/testing/RecordingDialogService.h"
#include "reports/ReadingNotice.h"
#include "reports/ReportBuilders.h"

using namespace tarabead;

// Each result-window test leaves the window gone before the next test starts, so every Instance()
// call at the top of a test gets a newly built window.
class frmTarabeadResultTest : public QObject {
    Q_OBJECT

    // Writes both reports of name into the result window, as a reading does.
    static frmTarabeadResult* ShowReading(const char* name) {
        // The nakshatra builder writes into the first report box and the Rudraksha builder into
        // the second, which is how the checks below read RTB[0] and RTB[1].
        frmTarabeadResult* result = frmTarabeadResult::Instance();
        modNakshatraInformation::BuildNakshatraReport(*result, name);
        modTarabead::BuildRudrakshaReport(*result, name);
        result->show();
        return result;
    }

  private slots:
    // Qt Test calls this after every test function, whether the test passed or failed, and also
    // after each data row.
    void cleanup() {
        // Loaded() is null once a test has already gone Back or ended the program, so Back runs
        // only when a window is still up.
        if (auto* r = frmTarabeadResult::Loaded()) {
            r->cmdBack_Click();
        }
        // No event loop runs between test functions, so a window that Back handed to deleteLater
        // would otherwise still exist when the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void controlsCaptionsAndMenus() {
        frmTarabeadResult* r = frmTarabeadResult::Instance();
        QCOMPARE(r->windowTitle(), QStringLiteral("Tarabead v1.20"));
        QCOMPARE(r->TS->count(), 3);
        QCOMPARE(r->TS->tabText(0), QStringLiteral("Nakshatra Details"));
        QCOMPARE(r->TS->tabText(1), QStringLiteral("Tarabead Results"));
        QCOMPARE(r->TS->tabText(2), QStringLiteral("Periods"));
        QCOMPARE(r->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(r->cmdBack->text(), QStringLiteral("&Back"));
        QCOMPARE(r->RTB[0]->objectName(), QStringLiteral("RTB_0"));
        QCOMPARE(r->RTB[1]->objectName(), QStringLiteral("RTB_1"));
        QVERIFY(r->RTB[0]->isReadOnly());
        QVERIFY(r->findChild<QLabel*>(QStringLiteral("Label61")));

        QStringList bar;
        for (QAction* a : r->QMainWindow::menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate"}));
        QStringList file, help;
        // Separators are recorded as "-" so the expected list also pins where each menu is
        // divided.
        for (QAction* a : r->mnuFile->actions()) file << (a->isSeparator() ? "-" : a->text());
        for (QAction* a : r->mnuHelp->actions()) help << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"&Back", "-", "&Open...", "Open Re&cent", "&Save", "-",
                                    "Print Pre&view...", "&Print...", "&Export as PDF...", "-",
                                    "E&xit"}));
        QCOMPARE(help, (QStringList{"&Online Help", "&Visit Us Online", "-",
                                    "Check for Software &Update", "-", "&About Software"}));
        // Donate sits directly on the menu bar as a command of its own, with no menu dropping down
        // under it.
        QVERIFY(r->mnuDonate->menu() == nullptr);
    }

    // Switching tabs should only change the page that the frames stack shows.
    void tabsBringTheirReportToTheFrontAndRewriteNothing() {
        frmTarabeadResult* r = ShowReading("Pushya");
        QCOMPARE(r->TS->currentIndex(), 0);
        QCOMPARE(r->frames->currentWidget(), r->fraNakshatra);
        // Taking the HTML before any switching lets the last two comparisons prove that neither
        // report was rebuilt or changed.
        const QString nakshatra = r->RTB[0]->toHtml();
        const QString rudraksha = r->RTB[1]->toHtml();
        QVERIFY(r->RTB[0]->toPlainText().contains(QStringLiteral("Saturn")));
        QVERIFY(r->RTB[1]->toPlainText().contains(QStringLiteral("SEVEN MUKHI RUDRAKSHA")));

        r->TS->setCurrentIndex(1);
        QCOMPARE(r->frames->currentWidget(), r->fraRudraksha);
        r->TS->setCurrentIndex(0);
        QCOMPARE(r->frames->currentWidget(), r->fraNakshatra);
        QCOMPARE(r->RTB[0]->toHtml(), nakshatra);
        QCOMPARE(r->RTB[1]->toHtml(), rudraksha);
    }

    void backShowsTheOpeningWindowAndTheNextReadingStartsFresh() {
        QWidget opener;
        // The opener starts hidden, so its becoming visible proves that Back emitted
        // BackRequested.
        opener.hide();
        QPointer<frmTarabeadResult> first = ShowReading("Hasta");
        connect(first, &frmTarabeadResult::BackRequested, &opener, &QWidget::show);
        // The first window is left on the second tab, so a second reading that opens on tab 0
        // shows the window was not reused.
        first->TS->setCurrentIndex(1);
        first->cmdBack_Click();
        QVERIFY(opener.isVisible());
        // Loaded() is already null while the old window still exists; the QPointer turns null only
        // once the deferred delete has run.
        QVERIFY(frmTarabeadResult::Loaded() == nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        frmTarabeadResult* second = ShowReading("Revati");
        QCOMPARE(second->TS->currentIndex(), 0);
        QCOMPARE(second->frames->currentWidget(), second->fraNakshatra);
        // The second box must hold only Revati's report, with nothing left over from the first
        // reading.
        QVERIFY(!second->RTB[1]->toPlainText().contains(QStringLiteral("TWO MUKHI")));
        QVERIFY(second->RTB[1]->toPlainText().contains(QStringLiteral("FOUR MUKHI RUDRAKSHA")));
    }

    // The reports read like a page in any window: the text in a column of about 80
    // characters however wide the window, on a light page where the report colour keeps at
    // least 4.5:1 contrast even under a dark desktop palette; the Rudraksha tab ends with the
    // notice that its health statements are lore, not medical advice.
    void reportsReadLikeAPageInAnyWindowAndPalette_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::newRow("wide, light desktop") << 1900 << false;
        QTest::newRow("wide, dark desktop") << 1900 << true;
        // Only the dark desktop is tried narrow; the light palette has no wrapping case of its
        // own.
        QTest::newRow("narrow, dark desktop") << 640 << true;
    }
    void reportsReadLikeAPageInAnyWindowAndPalette() {
        QFETCH(int, width);
        QFETCH(bool, dark);
        // The desktop palette is saved so that the dark rows can put it back for the later rows
        // and tests.
        const QPalette before = QApplication::palette();
        if (dark) {
            QPalette night;
            night.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
            night.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
            night.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
            night.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
            QApplication::setPalette(night);
        }
        frmTarabeadResult* r = ShowReading("Pushya");
        r->FinishReports();
        r->resize(width, 700);
        // The resize and the relayout of both boxes take effect only once the queued events have
        // run.
        QApplication::processEvents();
        for (QTextEdit* box : r->RTB) {
            const QColor page = box->palette().color(QPalette::Base);
            // Relative luminance from the sRGB channels: each channel is made linear, then
            // weighted by the standard coefficients. For example, a channel of 0.5 gives ((0.5 +
            // 0.055) / 1.055)^2.4 ≈ 0.214.
            const auto luminance = [](const QColor& c) {
                const auto channel = [](double v) {
                    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                       0.0722 * channel(c.blueF());
            };
            const QColor ink(reports::ReportColour.Red, reports::ReportColour.Green,
                             reports::ReportColour.Blue);
            // The page is expected to be the lighter colour, so it goes on top; ink lighter than
            // the page would give a ratio below 1 and fail. White on black gives (1 + 0.05) / (0 +
            // 0.05) = 21.
            const double contrast = (luminance(page) + 0.05) / (luminance(ink) + 0.05);
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
            const QColor text = box->palette().color(QPalette::Text);
            // The box's own text colour must also contrast with its page, so the box keeps a light
            // page with dark text even while the desktop palette is dark.
            QVERIFY((luminance(page) + 0.05) / (luminance(text) + 0.05) >= 4.5);
        }
        if (dark) QApplication::setPalette(before);

        // Characters per full line of the longest paragraph of the nakshatra report.
        QTextEdit* box = r->RTB[0];
        box->document()->documentLayout();  // laid out at the box's width
        QTextBlock longest;
        // length() counts the characters plus one for the block separator, so this finds the
        // paragraph with the most text.
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            if (b.length() > longest.length()) longest = b;
        // At least three lines are required so that at least two full lines remain to average once
        // the last line is dropped.
        QVERIFY(longest.layout()->lineCount() > 2);
        int characters = 0;
        // The last line of a paragraph is usually short, so only the lines before it are counted.
        // For example, lines of 78, 80, 76 and 30 characters give (78 + 80 + 76) / 3 = 78.
        const int full = longest.layout()->lineCount() - 1;
        for (int i = 0; i < full; ++i) characters += longest.layout()->lineAt(i).textLength();
        const int perLine = characters / full;
        // Only a wide window is held to 70 to 90 characters; at 640 pixels the column may hold
        // fewer.
        if (width > 1000)
            QVERIFY2(perLine >= 70 && perLine <= 90, qPrintable(QString::number(perLine)));
        // A narrow box wraps at its own width: nothing to scroll sideways.
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);

        // The notice is built from explicit UTF-8 bytes and a length, so the comparison uses
        // exactly its characters.
        const QString notice = QString::fromUtf8(reports::TraditionNotice.data(),
                                                 qsizetype(reports::TraditionNotice.size()));
        // The notice must be the Rudraksha report's final paragraph, and it must not appear in the
        // nakshatra report.
        QCOMPARE(r->RTB[1]->document()->lastBlock().text(), notice);
        QVERIFY(!r->RTB[0]->toPlainText().contains(notice));
    }

    void everyMenuHasDistinctAccessKeys() {
        const frmTarabeadResult* r = frmTarabeadResult::Instance();
        // An empty list means no caption has an access key that is already taken by another
        // caption.
        QCOMPARE(tarabead::testing::CaptionsWithTakenAccessKeys(*r), QStringList());
    }

    // Ctrl+Tab and Ctrl+PageDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PageUp to the
    // previous one, wrapping around, wherever the focus is in the window: a report box would
    // otherwise take these keys for itself.
    void tabKeysChooseTheTabFromAnywhereInTheWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("focus in the report") << "report";
        QTest::newRow("focus on a button") << "cmdBack";
        QTest::newRow("focus on the tab strip") << "TS";
    }

    // The steps, traced from tab 0: Ctrl+Tab goes to 1, 2, then wraps to 0; Ctrl+PageDown goes to
    // 1, 2; Ctrl+PageUp goes to 1, 0, then wraps to 2; Ctrl+Shift+Tab goes to 1, 0, then wraps to
    // 2; a last Ctrl+Tab wraps to 0.
    void tabKeysChooseTheTabFromAnywhereInTheWindow() {
        QFETCH(QString, focus);
        frmTarabeadResult* r = ShowReading("Pushya");
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        const QString nakshatra = r->RTB[0]->toHtml();
        const QString rudraksha = r->RTB[1]->toHtml();
        // The spy counts tab changes, which is how the end of the test proves that no key moved
        // the tab twice.
        QSignalSpy clicks(r->TS, &QTabBar::currentChanged);
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int tab;
        };
        // Shift+Tab reaches a widget as Backtab, as the platform sends it.
        const Step steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_Tab, Qt::ControlModifier, 2},
            {Qt::Key_Tab, Qt::ControlModifier, 0},
            {Qt::Key_PageDown, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 2},
            {Qt::Key_PageUp, Qt::ControlModifier, 1},
            {Qt::Key_PageUp, Qt::ControlModifier, 0},
            {Qt::Key_PageUp, Qt::ControlModifier, 2},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
            {Qt::Key_Tab, Qt::ControlModifier, 0},
        };
        const std::array<QWidget*, 3> pages{r->fraNakshatra, r->fraRudraksha, r->periodsTab};
        for (const Step& step : steps) {
            // On the periods tab the list of periods stands for the report.
            QWidget* report = r->TS->currentIndex() == 2
                                  ? static_cast<QWidget*>(r->periodsTab->tvwPeriods)
                                  : r->RTB[static_cast<std::size_t>(r->TS->currentIndex())];
            QWidget* target = focus == "report" ? report
                              : focus == "TS"   ? static_cast<QWidget*>(r->TS)
                                                : r->cmdBack;
            target->setFocus();
            // This confirms the focus really landed on the target before the key is sent, so the
            // key is tested from that widget.
            QCOMPARE(QApplication::focusWidget(), target);
            QTest::keyClick(target, step.key, step.modifiers);
            QCOMPARE(r->TS->currentIndex(), step.tab);
            QCOMPARE(r->frames->currentWidget(), pages[static_cast<std::size_t>(step.tab)]);
        }
        QCOMPARE(clicks.count(), 12);  // one tab change per key, no more
        // Both reports are unchanged, so no tab key was typed into a report box.
        QCOMPARE(r->RTB[0]->toHtml(), nakshatra);
        QCOMPARE(r->RTB[1]->toHtml(), rudraksha);
    }

    void standardKeysReachTheirCommands() {
        testing::RecordingDialogService dialogs;
        // The recording service takes the place of the real dialogs for this scope. A file dialog
        // with no answer queued counts as the user cancelling.
        ScopedDialogService useRecorder(dialogs);
        int endings = 0;
        // The guard counts each ending instead of ending the process, so Exit can be tested
        // without the test program itself quitting.
        modHelp::ScopedEndProcess guard([&endings] { ++endings; });
        frmTarabeadResult* r = ShowReading("Revati");
        QVERIFY(r->mnuPrint->shortcuts().contains(QKeySequence(QKeySequence::Print)));
        QVERIFY(r->mnuExit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(r->mnuOnline->shortcuts().contains(QKeySequence(QKeySequence::HelpContents)));
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        r->RTB[0]->setFocus();

        // Ctrl+S saves as the Save button does (here the user cancels the dialog).
        QTest::keyClick(r->RTB[0], Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(dialogs.FileDialogs.front().Kind, FileDialogKind::Save);
        QCOMPARE(dialogs.FileDialogs.front().Request.DefaultSuffix, QString("tbx"));
        // Ctrl+P asks for a printer (declined here).
        dialogs.PrinterAnswers.push_back(false);
        QTest::keyClick(r->RTB[0], Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogs.PrinterAnswers.empty());
        // Ctrl+O asks the main window to open a reading; Esc goes back, from the report too.
        QSignalSpy open(r, &frmTarabeadResult::OpenRequested);
        QSignalSpy back(r, &frmTarabeadResult::BackRequested);
        QTest::keyClick(r->RTB[0], Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(open.count(), 1);
        QCOMPARE(back.count(), 0);
        QTest::keyClick(r->RTB[0], Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
        QCOMPARE(frmTarabeadResult::Loaded(), nullptr);
        QCOMPARE(endings, 0);  // Back is no ending
        // The deferred delete of the old window must run before a new reading, or the old window
        // would still exist alongside the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r = ShowReading("Revati");
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        r->RTB[0]->setFocus();
        // Ctrl+Q leaves as File > Exit does.
        QTest::keyClick(r->RTB[0], Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(endings, 1);
        QCOMPARE(frmTarabeadResult::Loaded(), nullptr);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Each row presses the focused button with Return, Enter or Space.
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        testing::RecordingDialogService dialogs;
        ScopedDialogService useRecorder(dialogs);
        frmTarabeadResult* r = ShowReading("Revati");
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        r->cmdSave->setFocus();
        QTest::keyClick(r->cmdSave, Qt::Key(key));
        // QTRY_COMPARE keeps polling because a button may report its click only after the key
        // event has returned.
        QTRY_COMPARE(dialogs.FileDialogs.size(), std::size_t{1});
        QSignalSpy back(r, &frmTarabeadResult::BackRequested);
        r->cmdBack->setFocus();
        QTest::keyClick(r->cmdBack, Qt::Key(key));
        QTRY_COMPARE(back.count(), 1);
    }

    // Where the result window goes: centred over the window it opens from, inside that
    // window's screen.
    void placementCentresOverTheOwnerInsideItsScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // The rows below trace the placement. Centred: the owner's centre (700, 450) minus half of
        // 800 by 600 gives (300, 150). Right edge: the centre x of 1710 gives 1310, whose right
        // side of 2110 would pass 1920, so x becomes 1920 - 800 = 1120. Top-left: (-300, -200) is
        // clamped to (0, 0).
        const QRect screen(0, 0, 1920, 1040);
        QTest::newRow("centred") << QSize(800, 600) << QRect(400, 200, 600, 500) << screen
                                 << QRect(300, 150, 800, 600);
        QTest::newRow("owner against the right edge")
            << QSize(800, 600) << QRect(1500, 100, 420, 500) << screen << QRect(1120, 50, 800, 600);
        QTest::newRow("owner against the top-left corner")
            << QSize(800, 600) << QRect(0, 0, 200, 200) << screen << QRect(0, 0, 800, 600);
        // The centre (2300, 500) gives x = 1900, which is left of this screen's left edge at 1920,
        // so x is pushed to 1920.
        QTest::newRow("second screen to the right")
            << QSize(800, 600) << QRect(2000, 300, 600, 400) << QRect(1920, 0, 1280, 1024)
            << QRect(1900 + 20, 200, 800, 600);
        // A window bigger than the available area is cut down to that area and placed at its
        // corner.
        QTest::newRow("bigger than the screen") << QSize(1200, 900) << QRect(100, 100, 400, 400)
                                                << QRect(0, 0, 683, 354) << QRect(0, 0, 683, 354);
    }

    void placementCentresOverTheOwnerInsideItsScreen() {
        QFETCH(QSize, size);
        QFETCH(QRect, owner);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        // CentredOver computes the placement from the sizes alone, with no window involved.
        QCOMPARE(help::CentredOver(size, owner, available), expected);
    }

    void closeBoxAndExitEndTheProgramButBackDoesNot_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("ends");
        QTest::newRow("close box") << "close" << 1;
        QTest::newRow("File > Exit") << "exit" << 1;
        QTest::newRow("Back") << "back" << 0;
        QTest::newRow("File > Back") << "menuBack" << 0;
    }
    void closeBoxAndExitEndTheProgramButBackDoesNot() {
        QFETCH(QString, how);
        QFETCH(int, ends);
        int endings = 0;
        modHelp::ScopedEndProcess guard([&endings] { ++endings; });
        // The main window deletes itself when it is closed, and the QPointer becomes null if that
        // happens, so ending the program may either hide it or delete it.
        auto* main = new QMainWindow;
        main->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMainWindow> mainGuard(main);
        main->hide();
        frmTarabeadResult* r = ShowReading("Ashwini");
        connect(r, &frmTarabeadResult::BackRequested, main, &QWidget::show);
        if (how == "close") r->close();
        if (how == "exit") r->mnuExit->trigger();
        if (how == "back") r->cmdBack->click();
        if (how == "menuBack") r->mnuBack->trigger();
        QCOMPARE(endings, ends);
        QCOMPARE(frmTarabeadResult::Loaded(), nullptr);
        if (ends) {
            QVERIFY(mainGuard.isNull() || !mainGuard->isVisible());
        } else {
            QVERIFY(mainGuard->isVisible());
            // Back left the main window open, so nothing else will delete it; it is deleted here.
            delete mainGuard.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(frmTarabeadResultTest)
#include "frmTarabeadResult_test.moc"
