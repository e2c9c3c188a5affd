#include "desktop/WindowConventions.h"

#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

namespace {

// Relative luminance of an sRGB colour (WCAG 2.1, "relative luminance").
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor HintColour(const QColor& text, const QColor& background) {
    // The spare keeps rounding to 8-bit channels and antialiased edges on the safe side.
    constexpr double wanted = ReadableContrast + 0.3;
    const QColor from = text.toRgb();
    const QColor to = background.toRgb();
    // From half-way towards the background back to the text itself, the first blend that reads.
    for (int step = 10; step > 0; --step) {
        const double t = step / 20.0;
        const QColor blend =
            QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                             static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                             static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
        if (ContrastRatio(blend, background) >= wanted) return blend;
    }
    return from;
}

void PressButtonsWithEnter(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace tarabead::help
