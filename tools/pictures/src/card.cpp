/*
 * Renders the nakshatra cards and the bare emblem discs with QPainter, and turns text into
 * outlines. renderCard scales the painter so that all drawing is in card units (150 x 244). It
 * then paints the frame, a Devanagari title sized to fit, a Latin name sized by its cap height, a
 * divider, and finally the disc. paintDisc builds the rim, a bead ring and a recessed field as
 * vectors. It rasterises the emblem from emblem(number) onto its own layer, blurs that layer's
 * alpha into a shadow, and lays both on at whole device pixels. All lettering goes through
 * lettering(), so loadFonts must register the families first; `number` is 1-based and indexes the
 * tables directly.
 */
#include "card.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <stdexcept>

#include "pathdata.h"

namespace pics {

namespace {

// Indexed by number - 1 through nakshatra(), in the same 1..27 order as kEmblems in emblems.cpp.
const Nakshatra kNakshatras[kNakshatraCount] = {
    {"Ashwini", "अश्विनी"},
    {"Bharani", "भरणी"},
    {"Krittika", "कृत्तिका"},
    {"Rohini", "रोहिणी"},
    {"Mrigasira", "मृगशिरा"},
    {"Ardra", "आर्द्रा"},
    {"Punarvasu", "पुनर्वसु"},
    {"Pushya", "पुष्य"},
    {"Ashlesha", "आश्लेषा"},
    {"Magha", "मघा"},
    {"Poorva Phalguni", "पूर्वा फाल्गुनी"},
    {"Uttara Phalguni", "उत्तरा फाल्गुनी"},
    {"Hasta", "हस्त"},
    {"Chitra", "चित्रा"},
    {"Swati", "स्वाती"},
    {"Vishakha", "विशाखा"},
    {"Anuradha", "अनुराधा"},
    {"Jyeshtha", "ज्येष्ठा"},
    {"Moola", "मूल"},
    {"Purva Ashadha", "पूर्वाषाढा"},
    {"Uttara Ashadha", "उत्तराषाढा"},
    {"Shravana", "श्रवण"},
    {"Dhanistha", "धनिष्ठा"},
    {"Shatabhisha", "शतभिषा"},
    {"Poorva Bhadrapada", "पूर्वभाद्रपदा"},
    {"Uttara Bhadrapada", "उत्तरभाद्रपदा"},
    {"Revati", "रेवती"},
};

// loadFonts appends bare file names to this, so it must keep its trailing slash.
const char* const kFontDir = "/usr/share/fonts/truetype/noto/";

// Card colours.
const QColor kCardTop(255, 251, 241);
const QColor kCardBottom(247, 236, 211);
const QColor kFrame(197, 154, 60);
const QColor kTitle(110, 44, 12);
const QColor kSubtitle(98, 52, 20);

// Height of the capitals of the Latin name on the card, in card pixels.
constexpr double kCapHeight = 9.5;

// Disc colours.
const QColor kRimLight(250, 226, 140);
const QColor kRimDark(160, 110, 30);
const QColor kFieldLight(252, 236, 170);
const QColor kFieldDark(222, 174, 72);

// Fields in Ink order: ink, mid, cut, cream.
const Ink kInk{QColor(78, 38, 12), QColor(138, 78, 30), QColor(250, 228, 156),
               QColor(255, 248, 225)};

// Outline of a text run, shaped by the font engine and placed with its
// baseline at y = 0 and starting at x = 0.
QPainterPath textOutline(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width far beyond any text keeps the whole run on one line, so there is exactly one
    // QTextLine to read the ascent from.
    line.setLineWidth(100000);
    layout.endLayout();
    QPainterPath out;
    // Glyph positions are in layout coordinates, where the first baseline lies at y = ascent;
    // shifting every glyph up by it puts the baseline at y = 0.
    const double ascent = line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> pos = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            out.addPath(raw.pathForGlyph(glyphs[i]).translated(pos[i] + QPointF(0, -ascent)));
    }
    // Glyph contours overlap, for example where Devanagari letters join the headline; winding fill
    // keeps the overlaps solid where odd-even would punch holes.
    out.setFillRule(Qt::WindingFill);
    return out;
}

QFont makeFont(const QString& family, double pixelSize, bool bold) {
    QFont f(family);
    // QFont pixel sizes are whole numbers, which is why lettering() lays out at a large size and
    // scales down.
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

}  // namespace

QPainterPath lettering(const QString& text, const QString& family, double size, bool bold,
                       double tracking) {
    // Tracking is given in output pixels but applied at the 200 px layout size, so it is scaled up
    // by big / size. For example, size 10 and tracking 0.5 give 10 px of spacing, which becomes
    // 0.5 after the 0.05 scale.
    const double big = 200.0;
    QFont f = makeFont(family, big, bold);
    if (tracking != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, tracking * big / size);
    QPainterPath p = textOutline(text, f);
    QTransform t;
    t.scale(size / big, size / big);
    return t.map(p);
}

namespace {

// Draws in the caller's current transform, with c and R in those units; the outer save/restore
// leaves the painter state unchanged.
void paintDisc(QPainter& p, QPointF c, double R, int number) {
    p.save();
    p.setPen(Qt::NoPen);

    // Soft shadow of the disc on the card.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(120, 80, 20, 18));
        p.drawEllipse(c + QPointF(0.6, 1.4), R + 1.6 - i * 0.6, R + 1.6 - i * 0.6);
    }

    // Rim: metallic, lit from the upper left.
    QLinearGradient rim(c + QPointF(-R, -R), c + QPointF(R, R));
    rim.setColorAt(0.0, kRimLight);
    rim.setColorAt(0.45, QColor(226, 182, 82));
    rim.setColorAt(1.0, kRimDark);
    p.setBrush(rim);
    p.drawEllipse(c, R, R);

    // Fine outer edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 25), 0.8));
    p.drawEllipse(c, R - 0.4, R - 0.4);

    // Ring of small beads on the rim.
    const double beadRing = R - 5.2;
    // Each bead is a dark offset dot under a radial highlight, placed every 10 degrees on the
    // circle of radius R - 5.2.
    const int beads = 36;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * M_PI * i / beads;
        const QPointF bc = c + QPointF(std::cos(a), std::sin(a)) * beadRing;
        p.setBrush(QColor(140, 92, 22, 200));
        p.drawEllipse(bc + QPointF(0.35, 0.45), 1.55, 1.55);
        QRadialGradient g(bc + QPointF(-0.5, -0.5), 1.8);
        g.setColorAt(0, QColor(255, 244, 196));
        g.setColorAt(1, QColor(214, 166, 64));
        p.setBrush(g);
        p.drawEllipse(bc, 1.45, 1.45);
    }

    // Recessed field: shadow on its upper left edge, light on the lower right.
    const double fr = R - 10.0;
    QLinearGradient bevel(c + QPointF(-fr, -fr), c + QPointF(fr, fr));
    bevel.setColorAt(0, QColor(140, 92, 22));
    bevel.setColorAt(1, QColor(255, 240, 180));
    p.setBrush(bevel);
    p.drawEllipse(c, fr + 1.2, fr + 1.2);

    QRadialGradient field(c + QPointF(-fr * 0.35, -fr * 0.4), fr * 1.45);
    field.setColorAt(0, kFieldLight);
    field.setColorAt(1, kFieldDark);
    p.setBrush(field);
    p.drawEllipse(c, fr, fr);

    // Emblem: painted on its own layer, then laid on the field with a soft
    // shadow so that it stands slightly raised.
    const QTransform world = p.worldTransform();
    // Only the horizontal scale is read, so the sizing below assumes an unrotated, uniform scale
    // such as renderCard and renderDisc set.
    const double px = world.m11();  // device pixels per card unit
    // There are 4 spare pixels around the field's diameter. For example, renderDisc at 150 px
    // gives fr = 60 and px = 1, so the layer is 124 px.
    const int layerSize = static_cast<int>(std::ceil(2 * fr * px)) + 4;
    QImage layer(layerSize, layerSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Emblem radius 45 maps onto the field edge. On a card at scale 2, fr = 56 and one emblem
        // unit is 56 * 2 / 45 ≈ 2.49 px.
        const double unit = fr * px / 45.0;  // emblem space: 0..100, centre 50
        lp.translate(layerSize / 2.0, layerSize / 2.0);
        lp.scale(unit, unit);
        lp.translate(-50, -50);
        emblem(number)(lp, kInk);
    }

    // Shadow: the layer's coverage, blurred a little, in dark gold.
    QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // A separable box blur of the alpha, run twice (horizontal then vertical per pass), which
        // approximates a Gaussian. n counts only in-image samples, so edges are averaged rather
        // than darkened.
        const int w = layer.width(), h = layer.height();
        std::vector<int> a(w * h), b(w * h);
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            for (int x = 0; x < w; ++x) a[y * w + x] = qAlpha(row[x]);
        }
        // The radius is about 0.9 card units in device pixels, never less than 1; at scale 2 it is
        // 2, a 5-pixel window.
        const int radius = std::max(1, static_cast<int>(std::lround(px * 0.9)));
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int s = 0, n = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        const int xx = x + k;
                        if (xx >= 0 && xx < w) {
                            s += a[y * w + xx];
                            ++n;
                        }
                    }
                    b[y * w + x] = s / n;
                }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int s = 0, n = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        const int yy = y + k;
                        if (yy >= 0 && yy < h) {
                            s += b[yy * w + x];
                            ++n;
                        }
                    }
                    a[y * w + x] = s / n;
                }
        }
        for (int y = 0; y < h; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Peak alpha is 110 of 255. The colour channels are multiplied by it because the
                // image is premultiplied. Full coverage gives (47, 30, 4, 110).
                const int al = a[y * w + x] * 110 / 255;
                row[x] = qRgba(110 * al / 255, 70 * al / 255, 10 * al / 255, al);
            }
        }
    }

    p.save();
    // Images are drawn 1:1 in device space; the disc centre was mapped through the saved world
    // transform first.
    p.resetTransform();
    const QPointF dc = world.map(c);
    const QPointF topLeft = dc - QPointF(layerSize / 2.0, layerSize / 2.0);
    // Keep the layers on whole device pixels so nothing gets resampled.
    const QPoint tl(static_cast<int>(std::lround(topLeft.x())),
                    static_cast<int>(std::lround(topLeft.y())));
    // The shadow drops about one card unit down and half that to the right: (0, 1) at scale 1, (1,
    // 3) at scale 3.
    const int off = std::max(1, static_cast<int>(std::lround(px * 1.0)));
    p.drawImage(tl + QPoint(off / 2 + 0, off), shadow);
    p.drawImage(tl, layer);
    p.restore();

    p.restore();
}

// The 0.5 inset keeps the 1-unit frame pen wholly inside the card.
void paintCardFrame(QPainter& p) {
    const QRectF outer(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0);
    QLinearGradient bg(0, 0, 0, kCardHeight);
    bg.setColorAt(0, kCardTop);
    bg.setColorAt(1, kCardBottom);
    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(bg);
    p.drawRoundedRect(outer, 9, 9);
    p.setBrush(Qt::NoBrush);
    QColor inner = kFrame;
    inner.setAlpha(150);
    p.setPen(QPen(inner, 0.6));
    p.drawRoundedRect(outer.adjusted(3, 3, -3, -3), 6.5, 6.5);
}

// Two strokes fade out towards ±46 from the centre, leaving a ±6 gap for the diamond and the dots
// at ±4.8.
void paintDivider(QPainter& p, double y) {
    const double cx = kCardWidth / 2.0;
    QLinearGradient lg(cx - 46, 0, cx + 46, 0);
    QColor clear = kFrame;
    clear.setAlpha(0);
    lg.setColorAt(0, clear);
    lg.setColorAt(0.35, kFrame);
    lg.setColorAt(0.65, kFrame);
    lg.setColorAt(1, clear);
    p.setPen(QPen(QBrush(lg), 0.7));
    p.drawLine(QPointF(cx - 46, y), QPointF(cx - 6, y));
    p.drawLine(QPointF(cx + 6, y), QPointF(cx + 46, y));
    p.setPen(Qt::NoPen);
    p.setBrush(kFrame);
    QPainterPath diamond;
    diamond.moveTo(cx, y - 2.6);
    diamond.lineTo(cx + 2.6, y);
    diamond.lineTo(cx, y + 2.6);
    diamond.lineTo(cx - 2.6, y);
    diamond.closeSubpath();
    p.drawPath(diamond);
    p.drawEllipse(QPointF(cx - 4.8, y), 0.9, 0.9);
    p.drawEllipse(QPointF(cx + 4.8, y), 0.9, 0.9);
}

}  // namespace

// Both weights of each family are registered so that bold and regular resolve within one family,
// but only one family name per script is kept. A failed load throws runtime_error; value(0) yields
// an empty name if a file registers no family.
Fonts loadFonts() {
    auto load = [](const QString& file) {
        const int id = QFontDatabase::addApplicationFont(QString(kFontDir) + file);
        if (id < 0)
            throw std::runtime_error("font not found: " + std::string(kFontDir) +
                                     file.toStdString() + " (Debian package fonts-noto-core)");
        return QFontDatabase::applicationFontFamilies(id).value(0);
    };
    Fonts f;
    f.devanagari = load("NotoSerifDevanagari-Bold.ttf");
    load("NotoSerifDevanagari-Regular.ttf");
    f.latin = load("NotoSerif-Regular.ttf");
    load("NotoSerif-Bold.ttf");
    return f;
}

// Valid only for 1..27.
const Nakshatra& nakshatra(int number) { return kNakshatras[number - 1]; }

QImage renderCard(int number, int scale, const Fonts& fonts) {
    QImage img(kCardWidth * scale, kCardHeight * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);

    paintCardFrame(p);

    const Nakshatra& n = nakshatra(number);
    const double cx = kCardWidth / 2.0;
    const double maxWidth = kCardWidth - 22.0;

    // Devanagari name, as large as fits on one line up to a limit. The band
    // between the headline and the baseline sits at the same height on every
    // card, whatever the size.
    const QString deva = QString::fromUtf8(n.devanagari);
    // Starts at 30 px and scales linearly if the title is too wide, then lays out again once. For
    // example, a width of 160 against maxWidth 128 gives size 24.
    double size = 30.0;
    QPainterPath title = lettering(deva, fonts.devanagari, size, true);
    const double width = title.boundingRect().width();
    if (width > maxWidth) {
        size = size * maxWidth / width;
        title = lettering(deva, fonts.devanagari, size, true);
    }
    // The outline of "म" spans headline to baseline at this size. Centring that band, not the
    // title's own box, on y = 40 keeps headlines level even when vowel signs reach above or below.
    const QRectF band = lettering(QStringLiteral("म"), fonts.devanagari, size, true).boundingRect();
    const double bandMiddle = 40.0;
    const QPainterPath titlePlaced =
        title.translated(cx - title.boundingRect().center().x(), bandMiddle - band.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(titlePlaced.translated(0, 0.6));
    p.setBrush(kTitle);
    p.drawPath(titlePlaced);

    // Latin name as written in the reports, lightly spaced, with its capitals
    // kCapHeight pixels tall and centred on a fixed line. The size is found
    // from the outline of "H", so the capitals come out at that height
    // whatever the font's proportions.
    const QString name = QString::fromLatin1(n.latin);
    // Layout is at 100 px, and the size is scaled so that "H" measures kCapHeight. If "H" is 71
    // tall at 100 px, latinSize = 100 * 9.5 / 71 ≈ 13.4.
    const double unit = 100.0;
    const double latinSize =
        unit * kCapHeight /
        lettering(QStringLiteral("H"), fonts.latin, unit, false).boundingRect().height();
    QPainterPath latin = lettering(name, fonts.latin, latinSize, false, 0.5);
    // If the spaced name overflows, it falls back to no tracking at the same size; it is not
    // shrunk.
    if (latin.boundingRect().width() > maxWidth)
        latin = lettering(name, fonts.latin, latinSize, false, 0.0);
    const QRectF caps =
        lettering(QStringLiteral("H"), fonts.latin, latinSize, false).boundingRect();
    // A hairline of the same colour round the letters thickens the strokes a
    // little, so that the small name stays dark on the cream.
    p.setPen(QPen(kSubtitle, 0.25));
    p.setBrush(kSubtitle);
    p.drawPath(latin.translated(cx - latin.boundingRect().center().x(), 70.0 - caps.center().y()));

    p.setPen(Qt::NoPen);

    paintDivider(p, 84.0);

    // The centre is at 244 - 75 = 169, so the disc spans x 9..141 and stops 9 units above the
    // card's bottom edge.
    paintDisc(p, QPointF(cx, kCardHeight - 9.0 - 66.0), 66.0, number);
    p.end();
    return img;
}

// A 150-unit square is scaled to `size`; radius 70 at (75, 75) leaves a 5-unit margin on the same
// cream as kCardTop.
QImage renderDisc(int number, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(255, 251, 241));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 150.0;
    p.scale(s, s);
    paintDisc(p, QPointF(75, 75), 70, number);
    p.end();
    return img;
}

}  // namespace pics
