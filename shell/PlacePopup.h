// The list of atlas places that drops down under the City box as the user types a name.
#pragma once

#include <QObject>
#include <vector>

#include "places/Atlas.h"

class QCompleter;
class QLineEdit;
class QStandardItemModel;

namespace tarabead {

/// Offers up to ten places of the atlas with a name that begins with the text typed in a box, from
/// the second letter on, as "Pune — Maharashtra, India", or "Pune (Poona) — Maharashtra, India"
/// when another of its names matched. The arrow keys and Enter or the mouse choose one; typing on
/// goes to the box and refreshes the list. The box's text is never changed here: Chosen hands the
/// place, with the name that matched, to whoever fills the fields.
class PlacePopup final : public QObject {
    Q_OBJECT

  public:
    explicit PlacePopup(QLineEdit* box, QObject* parent = nullptr);

    /// The list as the user sees it (also for tests and accessibility tools).
    QCompleter* Completer() const { return completer_; }

    /// "Pune — Maharashtra, India", "Pune (Poona) — Maharashtra, India": a place as the list
    /// shows it.
    static QString DisplayText(const places::Place& place);

  signals:
    void Chosen(const tarabead::places::Place& place);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Refresh(const QString& text);

    QLineEdit* box_;
    QCompleter* completer_;
    QStandardItemModel* model_;
    std::vector<places::Place> matches_;
};

}  // namespace tarabead
