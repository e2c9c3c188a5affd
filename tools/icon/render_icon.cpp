// Renders SVG icons into the PNG sizes of the hicolor icon theme:
//
//   render_icon OUTPUT_FOLDER SHEET.png CONTEXT/NAME=ICON.svg...
//
// writes OUTPUT_FOLDER/NxN/CONTEXT/NAME.png for every size below and every icon given (for
// example apps/tarabead=data/icons/tarabead.svg), and SHEET.png: for each icon, all sizes side by
// side on a light and a dark strip.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Each size becomes an NxN folder and a column on the sheet. The sizes sum to 568, so the sheet is
// 8 + 568 + 7 × 8 = 632 px wide.
constexpr std::array IconSizes = {16, 24, 32, 48, 64, 128, 256};
constexpr int Gap = 8;
// One strip holds the largest icon with a gap above and below: 256 + 16 = 272 px. Each icon takes
// a light and a dark strip, 544 px in all.
constexpr int StripHeight = 256 + 2 * Gap;

// The image is filled transparent first so everything the SVG leaves unpainted keeps alpha 0.
// Drawing is done premultiplied, then converted to straight ARGB32 for saving and for the sheet.
QImage Render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

struct Icon {
    QString ThemePath;  // CONTEXT/NAME, e.g. apps/tarabead
    std::unique_ptr<QSvgRenderer> Svg;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: render_icon OUTPUT_FOLDER SHEET.png CONTEXT/NAME=ICON.svg...\n");
        return 2;
    }
    std::vector<Icon> icons;
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // indexOf gives -1 when there is no '=' and 0 when the name before it is empty; both are
        // refused. The name must contain '/' so the PNG lands in a CONTEXT subfolder.
        if (equals <= 0 || !argument.left(equals).contains(QLatin1Char('/'))) {
            std::fprintf(stderr, "expected CONTEXT/NAME=ICON.svg, got %s\n", argv[i]);
            return 2;
        }
        auto svg = std::make_unique<QSvgRenderer>(argument.mid(equals + 1));
        if (!svg->isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(argument.mid(equals + 1)));
            return 1;
        }
        icons.push_back({argument.left(equals), std::move(svg)});
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));

    int sheetWidth = Gap;
    for (int size : IconSizes) sheetWidth += size + Gap;
    const int sheetHeight = 2 * StripHeight * static_cast<int>(icons.size());
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter sheetPainter(&sheet);

    bool ok = true;
    int top = 0;
    for (Icon& icon : icons) {
        // Only the lower strip is painted dark; the upper one keeps the light fill of the whole
        // sheet.
        sheetPainter.fillRect(0, top + StripHeight, sheetWidth, StripHeight,
                              QColor(0x30, 0x30, 0x30));
        int x = Gap;
        for (int size : IconSizes) {
            const QString path =
                output.filePath(QStringLiteral("%1x%1/").arg(size) + icon.ThemePath + ".png");
            // The NxN/CONTEXT folders are created first because QImage::save does not create
            // folders.
            QDir().mkpath(QFileInfo(path).absolutePath());
            const QImage image = Render(*icon.Svg, size);
            const bool saved = image.save(path, "PNG");
            std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
            // A failed write is reported but the loop carries on; the exit code becomes 1 at the
            // end.
            ok = ok && saved;
            sheetPainter.drawImage(x, top + Gap, image);
            sheetPainter.drawImage(x, top + StripHeight + Gap, image);
            x += size + Gap;
        }
        top += 2 * StripHeight;
    }
    sheetPainter.end();
    QDir().mkpath(QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath());
    // save runs first in the expression, so the sheet is written even when an icon failed.
    ok = sheet.save(QString::fromLocal8Bit(argv[2]), "PNG") && ok;
    return ok ? 0 : 1;
}
