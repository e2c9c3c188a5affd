// Desktop conventions both main windows follow: placement on the screen, fitting a small or
// highly scaled screen, and buttons that Enter presses.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarabead::help {

/// The frame rectangle of a window of frameSize centred over ownerFrame, moved (and if need be
/// shrunk) so that it lies inside available, the owner screen's available geometry.
QRect CentredOver(QSize frameSize, const QRect& ownerFrame, const QRect& available);

/// The frame rectangle a window of frameSize gets inside available when it should stay where
/// it is (at topLeft) but may not reach beyond the screen: shrunk to fit, then moved inside.
QRect KeptInside(QSize frameSize, QPoint topLeft, const QRect& available);

/// The space the window manager's frame adds around window's client area: measured once the
/// window is on screen, else measured on sibling (a window of the same kind already on screen)
/// when given, else a title bar's height as a cautious guess.
QSize FrameExtra(const QWidget& window, const QWidget* sibling = nullptr);

/// The platform's keys for a standard command; fallback where the platform's key scheme has
/// none for it (Quit has no key in some schemes, Ctrl+Q is the Linux desktops' own).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey command, const QKeySequence& fallback);

/// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it, from
/// 1 (the same light) to 21 (black on white): (L1 + 0.05) / (L2 + 0.05) of their relative
/// luminances, lighter over darker.
double ContrastRatio(const QColor& a, const QColor& b);

/// Contrast every text of the windows keeps against its background, hints and notes included.
inline constexpr double ReadableContrast = 4.5;

/// A quieter colour than text for hints and notes on background: text blended towards the
/// background as far as it keeps a contrast of ReadableContrast and a little to spare, and text
/// itself when even that would be too faint.
QColor HintColour(const QColor& text, const QColor& background);

/// Lets Enter and Return press every push button of window that has the focus, as Space does.
void PressButtonsWithEnter(QWidget& window);

}  // namespace tarabead::help
