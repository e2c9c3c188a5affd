// A Rudraksha bead seen from above.
#pragma once

#include <QImage>
#include <QString>

namespace pics {

constexpr int kBeadCount = 15;
constexpr int kBeadSize = 100;

// Paints the bead with `faces` faces (1..15) at `scale` (1 = 100 x 100 pixels)
// on a transparent ground, with the number of faces on a small round tag at
// the lower right, lettered in the font family `tagFamily`.
QImage renderBead(int faces, int scale, const QString& tagFamily);

}  // namespace pics
