// File > Open Recent: the readings opened or saved last, kept in the settings store so that
// every window and every later run shows the same list.
#pragma once

#include <QMenu>
#include <vector>

#include "result/core/Reading.h"
#include "result/core/RecentReadings.h"

namespace tarabead::result {

/// The list as the settings store holds it, most recent first.
std::vector<RecentReading> StoredRecentReadings();

/// Puts the reading of the file at path at the head of the stored list.
void RememberRecentReading(const QString& path, const Reading& reading);

/// Takes the file at path off the stored list.
void ForgetRecentReading(const QString& path);

/// The submenu "Open Recent": an entry per stored reading (RecentReadingLabel, the full path as
/// its tip), then "Clear List". It reads the store each time it or its parent menu opens (not when
/// it is made); it is disabled while the list is empty, so the parent menu shows that there is
/// nothing to reopen.
class RecentReadingsMenu : public QMenu {
    Q_OBJECT

  public:
    explicit RecentReadingsMenu(QWidget* parent = nullptr);
    /// Rebuilds the entries from the store.
    void Refresh();

  signals:
    /// An entry was chosen: the window opens the file at path as File > Open would.
    void ReadingChosen(const QString& path);
};

}  // namespace tarabead::result
