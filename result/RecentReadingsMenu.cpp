#include "result/RecentReadingsMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "desktop/UserSettings.h"

namespace tarabead::result {

namespace {

const QString ListKey = QStringLiteral("RecentReadings");

void StoreRecentReadings(const std::vector<RecentReading>& list) {
    const auto settings = help::OpenUserSettings();
    settings->remove(ListKey);
    settings->beginWriteArray(ListKey, static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        settings->setArrayIndex(static_cast<int>(i));
        settings->setValue(QStringLiteral("path"), QString::fromStdString(list[i].Path));
        settings->setValue(QStringLiteral("name"), QString::fromStdString(list[i].PersonName));
        settings->setValue(QStringLiteral("nakshatra"),
                           QString::fromStdString(list[i].NakshatraName));
    }
    settings->endArray();
}

std::string AbsolutePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

}  // namespace

std::vector<RecentReading> StoredRecentReadings() {
    const auto settings = help::OpenUserSettings();
    std::vector<RecentReading> list;
    const int size = settings->beginReadArray(ListKey);
    for (int i = 0; i < size; ++i) {
        settings->setArrayIndex(i);
        RecentReading entry{settings->value(QStringLiteral("path")).toString().toStdString(),
                            settings->value(QStringLiteral("name")).toString().toStdString(),
                            settings->value(QStringLiteral("nakshatra")).toString().toStdString()};
        // A store edited by hand may hold more, or empty entries; the list stays as the menu
        // can show it.
        if (!entry.Path.empty() && list.size() < RecentReadingsKept)
            list.push_back(std::move(entry));
    }
    settings->endArray();
    return list;
}

void RememberRecentReading(const QString& path, const Reading& reading) {
    StoreRecentReadings(WithRecentReading(
        StoredRecentReadings(), {AbsolutePath(path), reading.PersonName(), reading.NakshatraName}));
}

void ForgetRecentReading(const QString& path) {
    StoreRecentReadings(WithoutRecentReading(StoredRecentReadings(), AbsolutePath(path)));
}

RecentReadingsMenu::RecentReadingsMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("mnuOpenRecent"));
    setTitle(QStringLiteral("Open Re&cent"));
    connect(this, &QMenu::aboutToShow, this, &RecentReadingsMenu::Refresh);
    // The store is read when the window's File menu opens (its owner calls Refresh then), not
    // while the window is being built at start-up; until then the submenu cannot be seen.
    menuAction()->setEnabled(false);
}

void RecentReadingsMenu::Refresh() {
    clear();
    const std::vector<RecentReading> list = StoredRecentReadings();
    for (const RecentReading& entry : list) {
        const QString path = QString::fromStdString(entry.Path);
        // A "&" in a name is a letter here, not an access key.
        QAction* action = addAction(
            QString::fromStdString(RecentReadingLabel(entry)).replace('&', QStringLiteral("&&")));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { emit ReadingChosen(path); });
    }
    setToolTipsVisible(true);
    addSeparator();
    QAction* clearList = addAction(QStringLiteral("C&lear List"));
    clearList->setObjectName(QStringLiteral("mnuClearRecent"));
    connect(clearList, &QAction::triggered, this, [this] {
        StoreRecentReadings({});
        Refresh();
    });
    menuAction()->setEnabled(!list.empty());
}

}  // namespace tarabead::result
