#include "shell/PlacePopup.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace tarabead {

namespace {

constexpr int kShown = 10;
constexpr int kFirstLetters = 2;
constexpr int kPlaceRole = Qt::UserRole + 1;

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString PlacePopup::DisplayText(const places::Place& place) {
    QString text = Utf8(place.Name);
    if (!place.MatchedName.empty()) text += QStringLiteral(" (") + Utf8(place.MatchedName) + ')';
    text += QStringLiteral(" \u2014 ");
    if (!place.State.empty()) text += Utf8(place.State) + QStringLiteral(", ");
    return text + Utf8(place.Country);
}

PlacePopup::PlacePopup(QLineEdit* box, QObject* parent)
    : QObject(parent),
      box_(box),
      completer_(new QCompleter(this)),
      model_(new QStandardItemModel(this)) {
    completer_->setModel(model_);
    // The model already holds the matches; the completer must neither filter nor sort them.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(kShown);
    // Attached to the box without setCompleter, so a choice never writes the list's text into it.
    completer_->setWidget(box_);
    completer_->popup()->setAccessibleName(QStringLiteral("Places matching the city"));
    completer_->popup()->installEventFilter(this);

    connect(box_, &QLineEdit::textEdited, this, &PlacePopup::Refresh);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                const int at = index.data(kPlaceRole).toInt();
                if (at < 0 || at >= static_cast<int>(matches_.size())) return;
                const places::Place place = matches_[static_cast<std::size_t>(at)];
                emit Chosen(place);
            });
}

void PlacePopup::Refresh(const QString& text) {
    QAbstractItemView* popup = completer_->popup();
    if (text.trimmed().size() < kFirstLetters) {
        popup->hide();
        return;
    }
    matches_ = places::FindPlaces(text.toStdString(), kShown);
    model_->clear();
    for (std::size_t i = 0; i < matches_.size(); ++i) {
        auto* item = new QStandardItem(DisplayText(matches_[i]));
        item->setData(static_cast<int>(i), kPlaceRole);
        item->setEditable(false);
        model_->appendRow(item);
    }
    if (matches_.empty()) {
        popup->hide();
        return;
    }
    completer_->complete(box_->rect());
    // No row is chosen until the user moves to one: typing on and Enter keep their meaning.
    popup->setCurrentIndex({});
}

bool PlacePopup::eventFilter(QObject* watched, QEvent* event) {
    // While the list is open it holds the keyboard. Keys that move in it or choose stay with it;
    // every other key goes to the box through its own event filters (the key filter of the
    // letters), as if the list were not there.
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return false;
            default:
                QCoreApplication::sendEvent(box_, event);
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarabead
