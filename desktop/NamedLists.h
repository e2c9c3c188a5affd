// Drop-down lists that a screen reader announces by their own accessible name.
//
// Qt's accessible drop-down list reports its selected item as its name on Linux, so a list of
// days is read out as "1, combo box" whatever name the program gave it. Lists given an
// accessible name are described by NamedListAccessible instead: the name is the one given, the
// value the selected item, and the popup list is its child as before.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace tarabead::help {

class NamedListAccessible final : public QAccessibleWidget {
  public:
    explicit NamedListAccessible(QComboBox* list);

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    QComboBox* List() const;
};

/// Makes every drop-down list with an accessible name use NamedListAccessible from now on. Safe
/// to call more than once.
void NameListsForScreenReaders();

}  // namespace tarabead::help
