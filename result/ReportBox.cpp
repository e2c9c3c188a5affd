#include "result/ReportBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <algorithm>

namespace tarabead {

// A warm white and a near-black: the reports' brown keeps 6:1 on this page, where a dark
// palette's base would leave it at 2.6:1.
const QColor ReportBox::Page(0xFF, 0xFD, 0xF8);
const QColor ReportBox::Ink(0x1F, 0x1A, 0x14);

ReportBox::ReportBox(QWidget* parent) : QTextEdit(parent) {
    QPalette page = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, Page);
        page.setColor(group, QPalette::Text, Ink);
        // The strips beside the column belong to the page too.
        page.setColor(group, QPalette::Window, Page);
    }
    setPalette(page);
    setAutoFillBackground(true);
}

void ReportBox::FitColumn() {
    // Prose averages about the width of this line per character.
    static const QString sample = QStringLiteral("the quick brown fox jumps over the lazy dog ");
    const qreal perCharacter = QFontMetricsF(font()).horizontalAdvance(sample) / sample.size();
    const qreal column = perCharacter * ColumnCharacters + 2 * document()->documentMargin();
    const int scrollBar =
        verticalScrollBar()->isVisibleTo(this) || verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
            ? verticalScrollBar()->sizeHint().width()
            : 0;
    const int room = width() - 2 * frameWidth() - scrollBar;
    const int side = std::max(0, static_cast<int>((room - column) / 2));
    if (viewportMargins() != QMargins(side, 0, side, 0)) setViewportMargins(side, 0, side, 0);
}

void ReportBox::resizeEvent(QResizeEvent* event) {
    FitColumn();
    QTextEdit::resizeEvent(event);
}

void ReportBox::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitColumn();
}

}  // namespace tarabead
