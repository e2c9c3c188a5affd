#include "help/WindowConventions.h"

#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace tarabead::help {

QRect KeptInside(QSize frameSize, QPoint topLeft, const QRect& available) {
    const QSize size = frameSize.boundedTo(available.size());
    QRect frame(topLeft, size);
    // Pushed back from the right and bottom edges first, so that the top-left corner (title bar,
    // menu) wins when the window is as big as the screen.
    if (frame.right() > available.right()) frame.moveRight(available.right());
    if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
    if (frame.left() < available.left()) frame.moveLeft(available.left());
    if (frame.top() < available.top()) frame.moveTop(available.top());
    return frame;
}

QRect CentredOver(QSize frameSize, const QRect& ownerFrame, const QRect& available) {
    QRect frame(QPoint(0, 0), frameSize.boundedTo(available.size()));
    frame.moveCenter(ownerFrame.center());
    return KeptInside(frame.size(), frame.topLeft(), available);
}

QSize FrameExtra(const QWidget& window, const QWidget* sibling) {
    for (const QWidget* measured : {&window, sibling}) {
        // Before the window manager has framed a window, its frame is its client area.
        if (measured != nullptr && measured->isVisible() &&
            measured->frameGeometry() != measured->geometry())
            return measured->frameGeometry().size() - measured->geometry().size();
    }
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)};
}

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey command, const QKeySequence& fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (keys.isEmpty()) keys << fallback;
    return keys;
}

void PressButtonsWithEnter(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace tarabead::help
