// The result window: the two reports of a reading behind a tab strip.
#pragma once

#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "chart/MoonCertainty.h"
#include "help/HelpMenuWindow.h"
#include "reports/QtReportWriter.h"
#include "reports/ReportWriter.h"
#include "result/PeriodsTab.h"
#include "result/ReadingDocument.h"
#include "result/RecentReadingsMenu.h"
#include "ui_frmTarabeadResult.h"

class QPrinter;
class QTextEdit;

namespace tarabead {

/// One reading on screen: RTB[0] holds the nakshatra report (tab 1, "Nakshatra Details"),
/// RTB[1] the Rudraksha report (tab 2, "Tarabead Results"), periodsTab the periods of life
/// (tab 3, "Periods"). The window exists from the first
/// report of a reading until Back or the end of the program; Instance() creates it.
class frmTarabeadResult : public help::HelpMenuWindow,
                          public Ui::frmTarabeadResult,
                          public reports::ReportBoxes {
    Q_OBJECT

  public:
    /// The result window, created (and its Form_Load run) if it is not loaded.
    static frmTarabeadResult* Instance();
    /// The loaded result window, or null.
    static frmTarabeadResult* Loaded();

    ~frmTarabeadResult() override;

    std::array<QTextEdit*, 2> RTB{};
    /// The third tab, "Periods".
    result::PeriodsTab* periodsTab = nullptr;

    /// The periods of life of the reading in the "Periods" tab (PeriodsTab::ShowPeriods): the
    /// Moon of the birth and how far the birth's clock ran ahead of Universal Time; nothing for
    /// a reading without birth details.
    void ShowPeriods(const std::optional<modVedicEphemeris::MoonCertainty>& moon,
                     int clockOffsetMinutes);

    /// The reading this window shows, kept for its heading line, Save, Print and PDF. The lines
    /// above the tabs, and at the top of the printed reading, say whose reading this is and how
    /// sure its nakshatra is; no lines hide the line. The person's name goes into the PDF's title.
    /// The report builders write the reports of its NakshatraName.
    void SetReading(result::Reading reading);
    const result::Reading& ShownReading() const { return reading_; }
    const result::ReadingHeading& Heading() const { return heading_; }

    /// Ends the reports once the builders have written both: the Rudraksha report closes with
    /// the notice that its health statements are traditional lore, not medical advice (as on
    /// paper), and both scroll back to their first line, where a reader starts.
    void FinishReports();

    /// Sizes the window to fit owner's screen and shows it centred over owner on that screen.
    void ShowOver(const QWidget& owner);
    /// Unloads the window for the next reading without going back to the main window.
    void DiscardForNextReading();

    /// Window-wide keys, also while a report box has the focus: Ctrl+Tab and Ctrl+PageDown
    /// choose the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the previous one (both wrap
    /// around). The File menu's items carry the desktop's keys for Open, Save and Print, and
    /// Esc for Back.
    QAction* actNextTab = nullptr;
    QAction* actPreviousTab = nullptr;
    /// File > Open Recent.
    result::RecentReadingsMenu* mnuOpenRecent = nullptr;

    /// Report box index 0 or 1 for the report builders; null for any other index.
    reports::ReportWriter* Box(int index) override;

  public slots:
    void TS_Click();
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdSave_Click();
    void mnuExit_Click();
    void mnuOpen_Click();
    void mnuPrintPreview_Click();
    void mnuPrint_Click();
    void mnuExportPdf_Click();
    void NextTab();
    void PreviousTab();

  signals:
    /// Back was chosen: the window that opened this reading shows itself again.
    void BackRequested();
    /// Open was chosen: the main window asks for a reading file and shows it in place of this
    /// reading, as its own Open does.
    void OpenRequested();
    /// An entry of File > Open Recent was chosen: the main window opens it as its own list does.
    void OpenRecentRequested(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit frmTarabeadResult(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Unload();
    /// Asks for a file to save into (title "Tarabead", nameFilter in Qt form), with .suffix added
    /// when the name has no extension; the user is asked before such a completed name replaces
    /// an existing file. The dialog starts in the folder last saved into, else the user's
    /// documents folder, offering offeredName. Empty when the user cancels or declines.
    QString ChooseSaveName(const QString& nameFilter, const QString& suffix,
                           const QString& offeredName = {});
    /// After a successful save: the status line says where, and the folder is kept for the next
    /// save dialog.
    void SayWhereSaved(const QString& path);
    /// The printer's document name and margins for this reading.
    void PreparePrinter(QPrinter& printer) const;

    std::array<std::unique_ptr<reports::QtReportWriter>, 2> writers_;
    result::Reading reading_;
    result::ReadingHeading heading_;
    bool unloadingByBack_ = false;
    static QPointer<frmTarabeadResult> instance_;
};

}  // namespace tarabead
