// The "Periods" tab of the result window: the Vimshottari periods of life of a reading, the period
// running today, how sure the dates are, and the bead of the running period.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "chart/MoonCertainty.h"
#include "chart/Vimshottari.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarabead::result {

/// Today as T (Julian centuries from J2000.0, Universal Time): the system clock's, or what a
/// clock set with SetPeriodsTodayClock says.
double PeriodsToday();
/// Replaces the clock PeriodsToday reads (for tests); an empty function restores the system's.
void SetPeriodsTodayClock(std::function<double()> clock);

/// The periods of one reading. Made from the Moon of the birth (MoonCertaintyAt of the birth
/// moment) and the birth's clock; a reading that has no birth details gets a page that says how to
/// get the periods.
class PeriodsTab final : public QWidget {
    Q_OBJECT

  public:
    explicit PeriodsTab(QWidget* parent = nullptr);

    /// Shows the periods of a birth whose Moon is moon, with dates on a clock running
    /// clockOffsetMinutes ahead of Universal Time (ClockOffsetMinutes of the birth details);
    /// nothing for a reading opened from a file that keeps only its nakshatra. The period running
    /// at PeriodsToday() is highlighted, its main and sub-period opened and made current.
    void ShowPeriods(const std::optional<modVedicEphemeris::MoonCertainty>& moon,
                     int clockOffsetMinutes);

    /// Columns of tvwPeriods.
    enum Column { PeriodColumn, StartColumn, EndColumn, AgeColumn };

    QStackedWidget* pages = nullptr;        ///< the periods, or the page without birth details
    QLabel* lblNeedsDetails = nullptr;      ///< how to get the periods of a one-line reading
    QLabel* lblBalance = nullptr;           ///< "Balance at birth: Saturn, 18 years ..."
    QLabel* lblCounting = nullptr;          ///< how years, months and days are counted
    QCheckBox* chkUniversalTime = nullptr;  ///< dates in Universal Time instead of the birth clock
    QLabel* lblClock = nullptr;             ///< which clock the dates are on
    QTreeWidget* tvwPeriods = nullptr;      ///< main periods > sub-periods > third level
    QLabel* lblMinuteShift = nullptr;       ///< how far a minute of birth time moves the dates
    QLabel* lblOtherLord = nullptr;         ///< the other lord when the birth is too close to call
    QLabel* lblRunningBead = nullptr;       ///< the running main period's planet and its bead
    QWidget* fraBeadPictures = nullptr;     ///< one picture a bead
    QLabel* lblNotice = nullptr;            ///< lore, not medical advice

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillDates();
    void ShowBeadPictures();

    std::optional<modVedicEphemeris::MoonCertainty> moon_;
    int clockOffsetMinutes_ = 0;
    std::vector<int> beads_;
    QHBoxLayout* beadRow_ = nullptr;
    qreal picturesRatio_ = 0;
};

}  // namespace tarabead::result
