// Makes the report pictures: 27 nakshatra cards and 15 Rudraksha beads, each
// at normal and double resolution, the resource file that lists them, and a
// contact sheet for review.
//
//   make_pictures <pictures-dir> <contact-sheet.png>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "bead.h"
#include "card.h"

using namespace pics;

namespace {

// Pads to two digits so file names sort in order: 7 becomes "07", while 27 stays "27".
QString numbered(int n) { return QString::asprintf("%02d", n); }

// The image is converted to ARGB32 before writing. A failed write throws with the path and Qt's
// reason, which main turns into exit code 1.
void save(const QImage& img, const QString& path) {
    QImageWriter w(path, "png");
    w.setQuality(0);  // strongest compression
    if (!w.write(img.convertToFormat(QImage::Format_ARGB32)))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 w.errorString().toStdString());
}

// Lays the cards out in a grid of 9 columns with a label strip under each, then puts all beads in
// one labelled row below. The bead row sets the sheet's width.
QImage contactSheet(const std::vector<QImage>& cards, const std::vector<QImage>& beads,
                    const Fonts& fonts) {
    const int gap = 14, label = 16;
    const int cardCols = 9;
    const int width = gap + kBeadCount * (kBeadSize + gap - 4);
    // This is a rounded-up division: 27 cards in 9 columns give 3 rows, and 28 cards would give 4.
    const int cardRows = (kNakshatraCount + cardCols - 1) / cardCols;
    const int height =
        gap + cardRows * (kCardHeight + label + gap) + (kBeadSize + label + gap) + gap;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(fonts.latin);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    // Centres the card grid, which is cardCols*(kCardWidth+gap) − gap wide, within the width the
    // bead row sets.
    const int cardLeft = (width - cardCols * (kCardWidth + gap) + gap) / 2;
    // Card i goes to column i%9 and row i/9. Card 10 (i = 9) therefore starts the second row.
    // cards must hold at least kNakshatraCount images.
    for (int i = 0; i < kNakshatraCount; ++i) {
        const int x = cardLeft + (i % cardCols) * (kCardWidth + gap);
        const int y = gap + (i / cardCols) * (kCardHeight + label + gap);
        p.drawImage(x, y, cards[i]);
        // nakshatra() is 1-based, hence the i + 1.
        p.drawText(QRect(x, y + kCardHeight, kCardWidth, label), Qt::AlignCenter,
                   QString("%1  %2").arg(i + 1).arg(nakshatra(i + 1).latin));
    }
    // An extra gap separates the last card row from the bead row.
    const int beadTop = gap + cardRows * (kCardHeight + label + gap) + gap;
    // This is the same step as in width. The last bead therefore ends gap − 4 = 10 pixels before
    // the right edge.
    const int beadStep = kBeadSize + gap - 4;
    for (int i = 0; i < kBeadCount; ++i) {
        const int x = gap + i * beadStep;
        p.drawImage(x, beadTop, beads[i]);
        p.drawText(QRect(x, beadTop + kBeadSize, kBeadSize, label), Qt::AlignCenter,
                   i == 0 ? QString("1 face") : QString("%1 faces").arg(i + 1));
    }
    // Ends the painter so all drawing is finished before the image is returned.
    p.end();
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display. A platform the user
    // has set is kept. This must happen before QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication has already removed its own options such as -platform from argc and argv, so
    // only the tool's own arguments are counted here.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures-dir> <contact-sheet.png>\n", argv[0]);
        // Usage errors exit with 2, and failures while rendering or writing exit with 1.
        return 2;
    }
    try {
        const QString dir = QString::fromLocal8Bit(argv[1]);
        const QString sheetPath = QString::fromLocal8Bit(argv[2]);
        // A failure in mkpath is not checked here. It shows up later as a write error thrown from
        // save.
        QDir().mkpath(dir + "/nakshatra");
        QDir().mkpath(dir + "/mukhi");
        const Fonts fonts = loadFonts();

        std::vector<QImage> cards, beads;
        for (int n = 1; n <= kNakshatraCount; ++n) {
            // The normal-size image is kept for the contact sheet. The double-size one is only
            // saved.
            const QImage one = renderCard(n, 1, fonts);
            save(one, QString("%1/nakshatra/%2.png").arg(dir, numbered(n)));
            save(renderCard(n, 2, fonts), QString("%1/nakshatra/%2@2x.png").arg(dir, numbered(n)));
            cards.push_back(one);
        }
        for (int n = 1; n <= kBeadCount; ++n) {
            const QImage one = renderBead(n, 1, fonts.latin);
            save(one, QString("%1/mukhi/%2.png").arg(dir, numbered(n)));
            save(renderBead(n, 2, fonts.latin),
                 QString("%1/mukhi/%2@2x.png").arg(dir, numbered(n)));
            beads.push_back(one);
        }

        // Creates the sheet's parent folder, which may lie outside the pictures folder.
        QDir().mkpath(QFileInfo(sheetPath).absolutePath());
        save(contactSheet(cards, beads, fonts), sheetPath);
        std::printf("wrote %d nakshatra and %d bead pictures to %s\ncontact sheet: %s\n",
                    kNakshatraCount, kBeadCount, qPrintable(dir), qPrintable(sheetPath));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
