// For window tests: the menus of a main window must not share an access key within one menu.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>

namespace tarabead::testing {

/// The letter after a single "&", lower-cased; none for a caption without one.
inline QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

/// Captions that repeat an access key already used in the same menu (or the menu bar).
inline QStringList CaptionsWithTakenAccessKeys(const QMainWindow& window) {
    QList<QList<QAction*>> menus{window.menuBar()->actions()};
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) menus << menu->actions();
    QStringList repeated;
    for (const auto& actions : menus) {
        QSet<QChar> seen;
        for (const QAction* action : actions) {
            const QChar key = AccessKey(action->text());
            if (key.isNull()) continue;
            if (seen.contains(key)) repeated << action->text();
            seen.insert(key);
        }
    }
    return repeated;
}

}  // namespace tarabead::testing
