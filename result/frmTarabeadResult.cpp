// The result window: the reading's reports and periods behind their tabs, Save, Print and PDF.
#include "result/frmTarabeadResult.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>

#include "core/FileOutput.h"
#include "core/Version.h"
#include "core/modRTB.h"
#include "desktop/DialogService.h"
#include "desktop/UserSettings.h"
#include "desktop/WindowConventions.h"
#include "desktop/modHelp.h"
#include "reports/ReadingNotice.h"
#include "result/ReadingDocument.h"

namespace tarabead {

QPointer<frmTarabeadResult> frmTarabeadResult::instance_;

namespace {

// The notice's grey on the report page: 8:1.
const QColor ReportNoticeInk(0x4F, 0x4A, 0x44);

// Where Save and Export as PDF last wrote, kept in the settings store for the next run.
const QString LastFolderKey = QStringLiteral("Files/LastFolder");

// The folder a save dialog starts in: the one last saved into while it is still there, else the
// user's documents folder.
QString SaveFolder() {
    const QString last = help::OpenUserSettings()->value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RememberSaveFolder(const QString& savedPath) {
    help::OpenUserSettings()->setValue(LastFolderKey, QFileInfo(savedPath).absolutePath());
}

}  // namespace

frmTarabeadResult* frmTarabeadResult::Instance() {
    if (!instance_) {
        instance_ = new frmTarabeadResult();
        instance_->Form_Load();
    }
    return instance_;
}

frmTarabeadResult* frmTarabeadResult::Loaded() { return instance_; }

frmTarabeadResult::frmTarabeadResult(QWidget* parent) : help::HelpMenuWindow(parent) {
    setupUi(this);
    setWindowTitle(
        QString::fromLatin1(WindowTitle.data(), static_cast<qsizetype>(WindowTitle.size())));
    setAttribute(Qt::WA_DeleteOnClose);
    RTB = {RTB_0, RTB_1};
    for (std::size_t i = 0; i < RTB.size(); ++i) {
        // Report text in a comfortable reading size that follows the desktop's font.
        QFont font = RTB[i]->font();
        font.setPointSizeF(font.pointSizeF() * 1.1);
        RTB[i]->setFont(font);
        RTB[i]->document()->setDocumentMargin(14);
        writers_[i] = std::make_unique<reports::QtReportWriter>(RTB[i]);
    }
    TS->addTab(QStringLiteral("Nakshatra Details"));
    TS->addTab(QStringLiteral("Tarabead Results"));
    periodsTab = new result::PeriodsTab(frames);
    frames->addWidget(periodsTab);
    TS->addTab(QStringLiteral("Periods"));
    TS->setDocumentMode(true);
    TS->setExpanding(false);

    connect(TS, &QTabBar::currentChanged, this, &frmTarabeadResult::TS_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmTarabeadResult::cmdBack_Click);
    connect(mnuBack, &QAction::triggered, this, &frmTarabeadResult::mnuBack_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmTarabeadResult::cmdSave_Click);
    connect(mnuExit, &QAction::triggered, this, &frmTarabeadResult::mnuExit_Click);
    connect(mnuOpen, &QAction::triggered, this, &frmTarabeadResult::mnuOpen_Click);
    // File > Open Recent, under Open..., read from the settings store each time File opens.
    mnuOpenRecent = new result::RecentReadingsMenu(this);
    mnuFile->insertMenu(mnuSave, mnuOpenRecent);
    connect(mnuFile, &QMenu::aboutToShow, mnuOpenRecent, &result::RecentReadingsMenu::Refresh);
    connect(mnuOpenRecent, &result::RecentReadingsMenu::ReadingChosen, this,
            &frmTarabeadResult::OpenRecentRequested);
    connect(mnuSave, &QAction::triggered, this, &frmTarabeadResult::cmdSave_Click);
    connect(mnuPrintPreview, &QAction::triggered, this, &frmTarabeadResult::mnuPrintPreview_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmTarabeadResult::mnuPrint_Click);
    connect(mnuExportPdf, &QAction::triggered, this, &frmTarabeadResult::mnuExportPdf_Click);
    ConnectHelpMenu(Label61);
    lblReading->hide();  // until a reading says whose it is

    // The desktop's standard keys for the commands this window has.
    mnuBack->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuOpen->setShortcuts(QKeySequence::Open);
    mnuSave->setShortcuts(QKeySequence::Save);
    mnuPrint->setShortcuts(QKeySequence::Print);
    mnuExit->setShortcuts(
        help::StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    const auto windowAction = [this](const char* name, QList<QKeySequence> keys,
                                     void (frmTarabeadResult::*slot)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    // Shift+Tab arrives as Backtab, so Ctrl+Shift+Tab is bound in both spellings.
    actNextTab = windowAction(
        "actNextTab",
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        &frmTarabeadResult::NextTab);
    actPreviousTab = windowAction(
        "actPreviousTab",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        &frmTarabeadResult::PreviousTab);
    // A report box would take Ctrl+Tab for moving the focus and Ctrl+PageUp/PageDown for
    // scrolling before the window's shortcuts see them.
    for (QTextEdit* box : RTB) box->installEventFilter(this);
    help::PressButtonsWithEnter(*this);
}

bool frmTarabeadResult::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : {actNextTab, actPreviousTab}) {
            if (action->shortcuts().contains(pressed)) {
                // Claimed at the override stage, so the key press itself comes here.
                event->accept();
                if (event->type() == QEvent::KeyPress) action->trigger();
                return true;
            }
        }
    }
    return HelpMenuWindow::eventFilter(watched, event);
}

void frmTarabeadResult::NextTab() {
    if (TS->count() > 0) TS->setCurrentIndex((TS->currentIndex() + 1) % TS->count());
}

void frmTarabeadResult::PreviousTab() {
    if (TS->count() > 0) TS->setCurrentIndex((TS->currentIndex() + TS->count() - 1) % TS->count());
}

void frmTarabeadResult::ShowOver(const QWidget& owner) {
    const QScreen* where = owner.screen();
    if (where == nullptr) where = QGuiApplication::primaryScreen();
    const QRect available = where->availableGeometry();
    const QSize extra = help::FrameExtra(*this, &owner);
    // The designed least size gives way on a small or highly scaled screen.
    setMinimumSize(minimumSize().boundedTo(available.size() - extra));
    // The laid-out size: a window smaller than its layout allows would grow after being placed.
    ensurePolished();
    if (layout() != nullptr) layout()->activate();
    const QSize client = size().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
    const QRect ownerFrame =
        owner.isVisible() || owner.frameGeometry().isValid() ? owner.frameGeometry() : available;
    const QRect frame = help::CentredOver(client + extra, ownerFrame, available);
    resize(frame.size() - extra);
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

void frmTarabeadResult::DiscardForNextReading() {
    unloadingByBack_ = true;
    instance_ = nullptr;
    // A box this window owns may be open, its event loop still on the stack: the window then
    // leaves the screen now and is unloaded once the box has closed.
    hide();
    WhenNoModalBoxOpen(this, [this] { close(); });
}

frmTarabeadResult::~frmTarabeadResult() = default;

reports::ReportWriter* frmTarabeadResult::Box(int index) {
    if (index < 0 || index >= static_cast<int>(writers_.size())) return nullptr;
    return writers_[static_cast<std::size_t>(index)].get();
}

void frmTarabeadResult::SetReading(result::Reading reading) {
    reading_ = std::move(reading);
    heading_ = result::HeadingOf(reading_);
    const QString text = heading_.Lines.join(QLatin1Char('\n'));
    lblReading->setText(text);
    // Screen readers announce the name, then the line itself as the description.
    lblReading->setAccessibleDescription(text);
    lblReading->setVisible(!text.isEmpty());
    // The periods follow the Moon of the birth details; a reading without them says how to get
    // them.
    ShowPeriods(heading_.Moon, heading_.ClockOffsetMinutes);
}

void frmTarabeadResult::FinishReports() {
    // Apart from the report, as on paper: a thin rule, then the notice in grey.
    QTextCursor cursor(RTB[1]->document());
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    rule.setTopMargin(8);
    cursor.insertBlock(rule, QTextCharFormat());
    QTextCharFormat notice;
    notice.setForeground(ReportNoticeInk);
    cursor.insertBlock(QTextBlockFormat(), notice);
    cursor.insertText(QString::fromUtf8(reports::TraditionNotice.data(),
                                        static_cast<qsizetype>(reports::TraditionNotice.size())),
                      notice);
    for (QTextEdit* box : RTB) box->moveCursor(QTextCursor::Start);
}

void frmTarabeadResult::Form_Load() {
    TS->setCurrentIndex(0);
    TS_Click();
}

void frmTarabeadResult::TS_Click() {
    const std::array<QWidget*, 3> pages{fraNakshatra, fraRudraksha, periodsTab};
    const int index = TS->currentIndex();
    if (index >= 0 && index < static_cast<int>(pages.size()))
        frames->setCurrentWidget(pages[static_cast<std::size_t>(index)]);
}

void frmTarabeadResult::ShowPeriods(const std::optional<modVedicEphemeris::MoonCertainty>& moon,
                                    int clockOffsetMinutes) {
    periodsTab->ShowPeriods(moon, clockOffsetMinutes);
}

void frmTarabeadResult::cmdBack_Click() {
    emit BackRequested();
    unloadingByBack_ = true;
    instance_ = nullptr;  // the next reading makes a fresh window
    close();
}

void frmTarabeadResult::mnuBack_Click() { cmdBack_Click(); }

void frmTarabeadResult::cmdSave_Click() {
    const QString path =
        ChooseSaveName(QStringLiteral("Tarabead (*.tbx)"), QStringLiteral("tbx"),
                       result::SuggestedReadingName(reading_.NakshatraName, heading_.PersonName,
                                                    QStringLiteral("tbx")));
    if (path.isEmpty()) return;

    // Written to a temporary file that replaces the chosen one only when complete, so a failure
    // never leaves an empty or half-written reading, nor harms the file that was there.
    // Every write and the flush to the disk are checked before the new file takes the old one's
    // place: a full disk leaves the earlier reading as it was. Nothing but a regular file is
    // replaced; a named pipe would keep the window waiting for a reader.
    // A reading made from birth details keeps them after the first line; one opened from a
    // one-line file is saved as that one line.
    const std::string bytes =
        reading_.Birth ? result::ReadingFileBytes(reading_.NakshatraName, *reading_.Birth)
                       : result::ReadingFileBytes(reading_.NakshatraName);
    std::string reason;
    if (!files::WriteWholeFile(QFile::encodeName(path).toStdString(), bytes,
                               files::SpecialTarget::Refuse, reason)) {
        ShowMessage(
            this,
            QStringLiteral("The reading could not be saved to %1.\n%2")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason.c_str())),
            MessageIcon::Critical);
        return;
    }
    SayWhereSaved(path);
    result::RememberRecentReading(path, reading_);
}

void frmTarabeadResult::SayWhereSaved(const QString& path) {
    RememberSaveFolder(path);

    statusBar()->showMessage(QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(path)));
}

void frmTarabeadResult::mnuExit_Click() { close(); }

QString frmTarabeadResult::ChooseSaveName(const QString& nameFilter, const QString& suffix,
                                          const QString& offeredName) {
    FileDialogRequest request;
    request.FileName = offeredName;
    request.Directory = SaveFolder();
    request.Title = QStringLiteral("Tarabead");
    request.NameFilter = nameFilter;
    request.DefaultSuffix = suffix;
    QString path = Dialogs().ChooseFile(this, FileDialogKind::Save, request);
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    // The dialog asked about replacing the name as typed, so ask again when the completed name
    // is taken.
    path += QLatin1Char('.') + suffix;
    if (QFileInfo::exists(path)) {
        const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        if (ShowMessage(this, question, MessageIcon::Information, MessageButtons::YesNo) !=
            MessageAnswer::Yes) {
            return {};
        }
    }
    return path;
}

void frmTarabeadResult::mnuOpen_Click() { emit OpenRequested(); }

void frmTarabeadResult::PreparePrinter(QPrinter& printer) const {
    printer.setDocName(result::ReadingTitle(reading_.NakshatraName, heading_.PersonName));
    result::SetReadingMargins(printer);
}

void frmTarabeadResult::mnuPrintPreview_Click() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    Dialogs().ShowPrintPreview(this, printer, [this](QPrinter& target) {
        result::PrintReading(reading_.NakshatraName, heading_, target);
    });
}

void frmTarabeadResult::mnuPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    if (!Dialogs().SetUpPrinter(this, printer)) return;
    result::PrintReading(reading_.NakshatraName, heading_, printer);
}

void frmTarabeadResult::mnuExportPdf_Click() {
    const QString path =
        ChooseSaveName(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                       result::SuggestedPdfName(reading_.NakshatraName, heading_.PersonName));
    if (path.isEmpty()) return;
    QString error;
    if (!result::ExportReadingPdf(reading_.NakshatraName, heading_, path, error)) {
        ShowMessage(this,
                    QStringLiteral("The PDF could not be written to %1.\n%2")
                        .arg(QDir::toNativeSeparators(path), error),
                    MessageIcon::Critical);
        return;
    }
    SayWhereSaved(path);
}

void frmTarabeadResult::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmTarabeadResult::Form_Unload() {
    if (unloadingByBack_) return;
    instance_ = nullptr;
    modHelp::EndApplication();
}

}  // namespace tarabead
