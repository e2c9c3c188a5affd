/*
 * Named, pick-only combo boxes get their screen-reader description from NamedListAccessible. A
 * factory installed with QAccessible picks them out. The wrapper reports the accessible name as
 * the name and the current text as the value. It exposes the popup view as its single child and
 * toggles the popup for both its show-menu and press actions.
 */
#include "desktop/NamedLists.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace tarabead::help {

namespace {

QAccessibleInterface* NamedListFactory(const QString& className, QObject* object) {
    // Checking the class name first skips the cast for every other widget.
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    // An editable list is read through its text box; only the pick-only lists are described here.
    if (list == nullptr || list->isEditable() || list->accessibleName().isEmpty()) return nullptr;
    return new NamedListAccessible(list);
}

}  // namespace

NamedListAccessible::NamedListAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* NamedListAccessible::List() const { return static_cast<QComboBox*>(object()); }

QString NamedListAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return List()->accessibleName();
        case QAccessible::Value:
            return List()->currentText();
        default:
            return QAccessibleWidget::text(kind);
    }
}

// A missing view means no child.
int NamedListAccessible::childCount() const { return List()->view() != nullptr ? 1 : 0; }

QAccessibleInterface* NamedListAccessible::child(int index) const {
    if (index != 0 || List()->view() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(List()->view());
}

int NamedListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only the popup view is index 0; anything else is -1.
    return child != nullptr && List()->view() != nullptr && child->object() == List()->view() ? 0
                                                                                              : -1;
}

QStringList NamedListAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void NamedListAccessible::doAction(const QString& actionName) {
    // Both actions toggle: a visible popup is hidden, otherwise shown.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (List()->view() != nullptr && List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void NameListsForScreenReaders() { QAccessible::installFactory(NamedListFactory); }

}  // namespace tarabead::help
