/*
 * Shows a reading's periods of life in a tab, or a notice when no birth details exist, switching
 * between the two pages of a stacked widget. ShowPeriods stores the Moon and clock offset and
 * builds a three-level tree of periods, each row keeping its start and end instants. It then marks
 * the chain of periods running today by matching names, level by level, and fills the texts and
 * bead pictures for the running main lord. FillDates rewrites only the start and end columns from
 * those instants, so the Universal Time box can switch clocks without rebuilding the tree.
 * PeriodsToday gives today as Julian centuries from J2000.0, and SetPeriodsTodayClock can replace
 * it.
 */
#include "result/PeriodsTab.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "chart/PeriodsText.h"
#include "reports/PeriodBead.h"
#include "reports/QtReportWriter.h"
#include "reports/ReadingNotice.h"
#include "reports/modTarabead.h"

namespace tarabead::result {

namespace {

// A function-local static, so the clock exists on first use; it stays empty, meaning the system
// clock, until one is set.
std::function<double()>& TodayClock() {
    static std::function<double()> clock;
    return clock;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each item keeps its instants for the clock switch.
constexpr int StartRole = Qt::UserRole;
// Start and end are stored as doubles on the period column, so FillDates can redraw dates for
// either clock.
constexpr int EndRole = Qt::UserRole + 1;

// The running period's rows: dark ink on a pale amber, readable under any desktop palette.
const QColor RunningInk(0x20, 0x1A, 0x10);
// Both ink and background are fixed, so the marked rows do not depend on the desktop palette.
const QColor RunningPaper(0xFF, 0xE8, 0xA8);

QLabel* WrappedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// At the Unix epoch, days is 0 and the result is (2440587.5 − 2451545.0) / 36525 = −0.3 centuries.
double PeriodsToday() {
    if (TodayClock()) return TodayClock()();
    const double days = QDateTime::currentMSecsSinceEpoch() / 86400000.0;
    // The Unix epoch is Julian day 2440587.5, J2000.0 Julian day 2451545.0.
    return (days + 2440587.5 - 2451545.0) / 36525.0;
}

// Passing an empty function returns to the system clock.
void SetPeriodsTodayClock(std::function<double()> clock) { TodayClock() = std::move(clock); }

PeriodsTab::PeriodsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraPeriods"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Page 0 is the missing-details notice and page 1 the scroll area; ShowPeriods switches
    // between them by these indexes.
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    outer->addWidget(pages);

    // Without birth details.
    auto* missing = new QWidget(pages);
    auto* missingLayout = new QVBoxLayout(missing);
    missingLayout->setContentsMargins(14, 14, 14, 14);
    lblNeedsDetails = WrappedLabel(QStringLiteral("lblNeedsDetails"), missing);
    lblNeedsDetails->setText(
        QStringLiteral("The periods of life need the birth details: the date, time and place of "
                       "birth. This reading was opened from a file that keeps only the name of "
                       "its nakshatra.\n\nTo see the periods, open a reading that was saved with "
                       "its birth details, or choose Back and make the reading again from the "
                       "main window with the birth details."));
    // Labels take no focus by default, so this one is made focusable for screen readers.
    lblNeedsDetails->setFocusPolicy(Qt::StrongFocus);  // reachable for a screen reader's user
    lblNeedsDetails->setAccessibleName(QStringLiteral("Periods need the birth details"));
    missingLayout->addWidget(lblNeedsDetails);
    missingLayout->addStretch();
    pages->addWidget(missing);

    // The periods, in a page that scrolls when the window is small.
    auto* scroll = new QScrollArea(pages);
    scroll->setObjectName(QStringLiteral("scrPeriods"));
    // The content follows the viewport's width, so the wrapped labels reflow instead of widening
    // the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(14, 10, 14, 10);

    lblBalance = WrappedLabel(QStringLiteral("lblBalance"), content);
    QFont bold = lblBalance->font();
    bold.setBold(true);
    lblBalance->setFont(bold);
    lblBalance->setAccessibleName(QStringLiteral("Balance at birth"));
    layout->addWidget(lblBalance);
    lblCounting = WrappedLabel(QStringLiteral("lblCounting"), content);
    lblCounting->setText(FromUtf8(dasha::YearCountingNote));
    lblCounting->setAccessibleName(QStringLiteral("How years, months and days are counted"));
    layout->addWidget(lblCounting);

    auto* clockRow = new QHBoxLayout();
    lblClock = WrappedLabel(QStringLiteral("lblClock"), content);
    lblClock->setAccessibleName(QStringLiteral("Clock of the dates"));
    clockRow->addWidget(lblClock, 1);
    chkUniversalTime = new QCheckBox(QStringLiteral("Dates in &Universal Time (UT)"), content);
    chkUniversalTime->setObjectName(QStringLiteral("chkUniversalTime"));
    chkUniversalTime->setAccessibleName(QStringLiteral("Show the dates in Universal Time"));
    clockRow->addWidget(chkUniversalTime);
    layout->addLayout(clockRow);

    tvwPeriods = new QTreeWidget(content);
    tvwPeriods->setObjectName(QStringLiteral("tvwPeriods"));
    tvwPeriods->setAccessibleName(QStringLiteral("Periods of life"));
    tvwPeriods->setAccessibleDescription(
        QStringLiteral("The nine main periods; open one for its sub-periods, and a sub-period "
                       "for the third level. The period running today is marked."));
    tvwPeriods->setColumnCount(4);
    tvwPeriods->setUniformRowHeights(true);
    tvwPeriods->setAlternatingRowColors(true);
    tvwPeriods->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwPeriods->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns as wide as their text: a narrow window scrolls sideways rather than cut an age.
    tvwPeriods->header()->setStretchLastSection(false);
    // Keeps at least twelve text lines of tree visible.
    tvwPeriods->setMinimumHeight(tvwPeriods->fontMetrics().height() * 12);
    layout->addWidget(tvwPeriods, 1);

    lblMinuteShift = WrappedLabel(QStringLiteral("lblMinuteShift"), content);
    lblMinuteShift->setAccessibleName(QStringLiteral("How sure the dates are"));
    layout->addWidget(lblMinuteShift);
    lblOtherLord = WrappedLabel(QStringLiteral("lblOtherLord"), content);
    lblOtherLord->setAccessibleName(QStringLiteral("Another lord"));
    QFont italic = lblOtherLord->font();
    italic.setItalic(true);
    lblOtherLord->setFont(italic);
    layout->addWidget(lblOtherLord);

    auto* beadTitle = new QLabel(QStringLiteral("The bead of the running period"), content);
    beadTitle->setObjectName(QStringLiteral("lblBeadTitle"));
    beadTitle->setFont(bold);
    layout->addSpacing(6);
    layout->addWidget(beadTitle);
    // The bead's pictures beside its words, so the list of periods keeps the height.
    auto* beadRow = new QHBoxLayout();
    fraBeadPictures = new QWidget(content);
    fraBeadPictures->setObjectName(QStringLiteral("fraBeadPictures"));
    // beadRow_ is the layout that ShowBeadPictures empties and refills; beadRow only places the
    // frame beside the words.
    beadRow_ = new QHBoxLayout(fraBeadPictures);
    beadRow_->setContentsMargins(0, 0, 0, 0);
    beadRow->addWidget(fraBeadPictures, 0, Qt::AlignTop);
    auto* beadWords = new QVBoxLayout();
    lblRunningBead = WrappedLabel(QStringLiteral("lblRunningBead"), content);
    lblRunningBead->setAccessibleName(QStringLiteral("The bead of the running period"));
    beadWords->addWidget(lblRunningBead);
    lblNotice = WrappedLabel(QStringLiteral("lblNotice"), content);
    lblNotice->setText(FromUtf8(reports::TraditionNotice));
    lblNotice->setAccessibleName(QStringLiteral("Notice"));
    beadWords->addWidget(lblNotice);
    beadWords->addStretch();
    beadRow->addLayout(beadWords, 1);
    layout->addLayout(beadRow);

    scroll->setWidget(content);
    pages->addWidget(scroll);

    // Keyboard order: the clock switch, the periods, then the texts below them.
    setTabOrder(chkUniversalTime, tvwPeriods);
    // Only the dates are rewritten, so the tree's expansion and current item survive the switch.
    connect(chkUniversalTime, &QCheckBox::toggled, this, [this] { FillDates(); });
    // Starts on the missing-details page with no pictures.
    ShowPeriods(std::nullopt, 0);
}

void PeriodsTab::ShowPeriods(const std::optional<modVedicEphemeris::MoonCertainty>& moon,
                             int clockOffsetMinutes) {
    // Kept so FillDates can redraw dates with this offset when the box is toggled.
    moon_ = moon;
    clockOffsetMinutes_ = clockOffsetMinutes;
    tvwPeriods->clear();
    // Cleared first, so the no-Moon path shows no bead pictures.
    beads_.clear();
    if (!moon) {
        pages->setCurrentIndex(0);
        ShowBeadPictures();
        return;
    }
    pages->setCurrentIndex(1);

    const dasha::BirthBalance balance = dasha::BalanceAtBirth(moon->BirthT, moon->Sidereal);
    lblBalance->setText(QStringLiteral("Balance at birth: ") +
                        FromUtf8(dasha::BalanceText(balance)));

    // The tree, main periods at the top; each period is followed by its own sub-periods.
    const std::vector<dasha::Period> periods = dasha::PeriodsOf(balance, 3);
    // parents holds the latest item at each level; an item of level L hangs under the latest item
    // of level L − 1. This relies on each period being listed right after its parent's earlier
    // descendants.
    std::array<QTreeWidgetItem*, 3> parents{};
    for (const dasha::Period& p : periods) {
        const std::size_t level = static_cast<std::size_t>(p.Level - 1);
        auto* item =
            level == 0 ? new QTreeWidgetItem(tvwPeriods) : new QTreeWidgetItem(parents[level - 1]);
        parents[level] = item;
        item->setText(PeriodColumn, FromUtf8(dasha::PeriodName(p)));
        item->setText(AgeColumn, FromUtf8(dasha::AgeText(moon->BirthT, p.StartT)));
        item->setData(PeriodColumn, StartRole, p.StartT);
        item->setData(PeriodColumn, EndRole, p.EndT);
    }

    // The period running today, down to the third level.
    const std::vector<dasha::Period> running = dasha::RunningAt(balance, PeriodsToday(), 3);
    QTreeWidgetItem* current = nullptr;
    for (const dasha::Period& p : running) {
        QTreeWidgetItem* parent = current;
        const int count = parent ? parent->childCount() : tvwPeriods->topLevelItemCount();
        const QString name = FromUtf8(dasha::PeriodName(p));
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* item = parent ? parent->child(i) : tvwPeriods->topLevelItem(i);
            if (item->text(PeriodColumn) != name) continue;
            current = item;
            break;
        }
        // No child matched, so current still equals parent and the walk stops; on the first step,
        // current stays null.
        if (current == parent) break;
        QFont font = current->font(PeriodColumn);
        font.setBold(true);
        for (int column = 0; column < tvwPeriods->columnCount(); ++column) {
            current->setFont(column, font);
            current->setForeground(column, RunningInk);
            current->setBackground(column, RunningPaper);
        }
        current->setToolTip(PeriodColumn, QStringLiteral("Running today"));
        current->setData(PeriodColumn, Qt::AccessibleDescriptionRole,
                         QStringLiteral("running today"));
        // Levels 1 and 2 are expanded so the running third-level row shows.
        if (p.Level < 3) current->setExpanded(true);
    }
    if (current != nullptr) {
        tvwPeriods->setCurrentItem(current);
        // The running main period at the top where its running part fits below it.
        QTreeWidgetItem* main = current;
        while (main->parent() != nullptr) main = main->parent();
        // First puts the main period at the top; the second call scrolls only if the running row
        // is still out of view.
        tvwPeriods->scrollToItem(main, QAbstractItemView::PositionAtTop);
        tvwPeriods->scrollToItem(current);
    } else if (tvwPeriods->topLevelItemCount() > 0) {
        tvwPeriods->setCurrentItem(tvwPeriods->topLevelItem(0));
    }
    // Called after the tree is built, because items get their date texts only here.
    FillDates();

    lblMinuteShift->setText(FromUtf8(dasha::MinuteShiftLine(*moon)));
    const QString otherLord = FromUtf8(dasha::OtherLordLine(*moon));
    lblOtherLord->setText(otherLord);
    lblOtherLord->setVisible(!otherLord.isEmpty());

    if (!running.empty()) {
        const int lord = running.front().Lords[0];
        const std::span<const int> beads = modTarabead::BeadsOfLord(lord);
        beads_.assign(beads.begin(), beads.end());
        lblRunningBead->setText(FromUtf8(modTarabead::RunningPeriodBeadLine(lord)));
    } else {
        // With nothing running, the message spans the first period's start to the last period's
        // end on the birth zone's clock.
        const dasha::Period& first = periods.front();
        const dasha::Period& last = periods.back();
        lblRunningBead->setText(
            QStringLiteral("No period of this cycle runs today: its 120 years run from %1 to %2.")
                .arg(FromUtf8(dasha::PeriodDateText(first.StartT, clockOffsetMinutes)),
                     FromUtf8(dasha::PeriodDateText(last.EndT, clockOffsetMinutes))));
    }
    ShowBeadPictures();
}

void PeriodsTab::FillDates() {
    const bool universal = chkUniversalTime->isChecked();
    // For a UTC+05:30 birth, the offset is 330 minutes, or 0 when Universal Time is checked.
    const int offset = universal ? 0 : clockOffsetMinutes_;
    const QString clock =
        universal ? QStringLiteral("UT") : FromUtf8(dasha::ClockText(clockOffsetMinutes_));
    lblClock->setText(
        universal ? QStringLiteral("Dates in Universal Time.")
                  : QStringLiteral("Dates on the clock of the birth zone (%1).").arg(clock));
    // The headers are rebuilt each time so they name the current clock.
    tvwPeriods->setHeaderLabels({QStringLiteral("Period"), QStringLiteral("Start (%1)").arg(clock),
                                 QStringLiteral("End (%1)").arg(clock),
                                 QStringLiteral("Age at start")});
    // A stack-based walk that visits every item at all three levels.
    std::vector<QTreeWidgetItem*> pending;
    for (int i = 0; i < tvwPeriods->topLevelItemCount(); ++i)
        pending.push_back(tvwPeriods->topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        item->setText(StartColumn, FromUtf8(dasha::PeriodDateText(
                                       item->data(PeriodColumn, StartRole).toDouble(), offset)));
        item->setText(EndColumn, FromUtf8(dasha::PeriodDateText(
                                     item->data(PeriodColumn, EndRole).toDouble(), offset)));
        for (int i = 0; i < item->childCount(); ++i) pending.push_back(item->child(i));
    }
}

void PeriodsTab::ShowBeadPictures() {
    // takeAt returns null once the layout is empty; each picture label and its layout item are
    // deleted.
    while (QLayoutItem* old = beadRow_->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    // Pictures for the screen the tab is on: double resolution on a high-density screen.
    picturesRatio_ = devicePixelRatioF();
    const reports::PictureSize size = reports::PictureSizeOf(reports::PictureList::IMG2);
    for (const int mukhi : beads_) {
        auto* picture = new QLabel(fraBeadPictures);
        picture->setObjectName(QStringLiteral("picBead%1").arg(mukhi));
        const QString name =
            FromUtf8(modTarabead::MukhiTable()[static_cast<std::size_t>(mukhi - 1)].Name);
        picture->setAccessibleName(name);
        picture->setToolTip(name);
        // The label keeps the logical size, while the picture is rendered at picturesRatio_ for a
        // sharp high-density pixmap.
        picture->setFixedSize(size.Width, size.Height);
        picture->setPixmap(QPixmap::fromImage(
            reports::ReportPicture(reports::PictureList::IMG2, mukhi, picturesRatio_)));
        beadRow_->addWidget(picture);
    }
    // Hidden when no beads, so the bead words take the row.
    fraBeadPictures->setVisible(!beads_.empty());
}

void PeriodsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The pictures are redrawn only when the pixel ratio changed since they were last drawn.
    if (!qFuzzyCompare(picturesRatio_, devicePixelRatioF())) ShowBeadPictures();
}

}  // namespace tarabead::result
