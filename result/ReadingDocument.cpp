#include "result/ReadingDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QUrl>

#include "chart/MoonCertainty.h"
#include "chart/ReadingLines.h"
#include "chart/modVedicEphemeris.h"
#include "core/FileOutput.h"
#include "core/Version.h"
#include "reports/QtReportWriter.h"
#include "reports/ReadingNotice.h"
#include "reports/ReportBuilders.h"
#include "result/PeriodsDocument.h"
#include "result/PeriodsTab.h"

namespace tarabead::result {

namespace {

// The reading's heading lines at the end of document, where a report is about to start: the
// identity line in bold, the certainty line below it, then a thin rule apart from the report.
void AppendHeading(QTextDocument& document, const QFont& font, const QStringList& lines) {
    if (lines.isEmpty()) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat identity;
    identity.setFontWeight(QFont::Bold);
    QTextCharFormat certainty;
    certainty.setFontItalic(true);
    QTextBlockFormat line;
    line.setBottomMargin(font.pointSizeF() * 0.3);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line takes the block the report's clearing left, with its page break.
        if (i == 0)
            cursor.mergeBlockFormat(line);
        else
            cursor.insertBlock(line, QTextCharFormat());
        cursor.insertText(lines[i], i == 0 ? identity : certainty);
    }
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    rule.setBottomMargin(font.pointSizeF() * 0.6);
    cursor.insertBlock(rule, QTextCharFormat());
    // The report's first line or picture stands after the rule, in a plain block of its own.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

// One report of the printed document: its clearing starts a new page (but for the first report)
// under the reading's heading lines; everything else is written as on screen.
class HeadedReportWriter final : public reports::ReportWriter {
  public:
    HeadedReportWriter(QTextDocument* document, const QFont& font, const QStringList& lines)
        : inner_(document, 2.0, true), document_(document), font_(font), lines_(lines) {}
    void Clear() override {
        inner_.Clear();
        AppendHeading(*document_, font_, lines_);
    }
    void SetColour(reports::Rgb colour) override { inner_.SetColour(colour); }
    void SetBold(bool bold) override { inner_.SetBold(bold); }
    void InsertText(std::string_view text) override { inner_.InsertText(text); }
    void InsertPicture(reports::PictureList list, int number) override {
        inner_.InsertPicture(list, number);
    }

  private:
    reports::QtReportWriter inner_;
    QTextDocument* document_;
    QFont font_;
    QStringList lines_;
};

// Both report boxes write into the one document, each report from the top of a page.
class PrintBoxes final : public reports::ReportBoxes {
  public:
    PrintBoxes(QTextDocument* document, const QFont& font, const QStringList& lines)
        : nakshatra_(document, font, lines), rudraksha_(document, font, lines) {}
    reports::ReportWriter* Box(int index) override {
        if (index == 0) return &nakshatra_;
        if (index == 1) return &rudraksha_;
        return nullptr;
    }

  private:
    HeadedReportWriter nakshatra_, rudraksha_;
};

// Below the Rudraksha report, apart from it: a thin rule, then the notice that the reading's
// health and bead statements are tradition, in grey type no smaller than the least size of
// the printout.
void AppendNotice(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(rule, QTextCharFormat());
    QTextCharFormat small;
    small.setFontPointSize(LeastPrintPointSize);
    small.setForeground(QColor(0x55, 0x55, 0x55));
    cursor.insertBlock(QTextBlockFormat(), small);
    cursor.insertText(QString::fromUtf8(reports::TraditionNotice.data(),
                                        static_cast<qsizetype>(reports::TraditionNotice.size())),
                      small);
}

// Draws the reading's pictures on paper. The layout draws every picture standing at the margin
// on every page, outside the page as well; unseen there, it would still fill the file. Only the
// pictures of the page in hand are drawn.
class PagePictures final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    explicit PagePictures(const QPaintDevice& device) : device_(device) {}
    QRectF Page;  ///< the page being drawn, in document coordinates

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        // Picture sizes are device-independent pixels: 96 to the inch.
        const QTextImageFormat picture = format.toImageFormat();
        return QSizeF(picture.width(), picture.height()) * (device_.logicalDpiX() / 96.0);
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        if (!rect.intersects(Page)) return;
        const QVariant picture =
            document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        painter->drawImage(rect, picture.value<QImage>());
    }

  private:
    const QPaintDevice& device_;
};

// Middle of the first line of block in document coordinates: a line the layout moved to the top
// of a page may start a rounding error above that page.
qreal FirstLineMiddle(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) return 0;
    if (layout->lineCount() == 0) return layout->position().y();
    const QTextLine line = layout->lineAt(0);
    return layout->position().y() + line.y() + line.height() / 2;
}

// Moves every heading line whose next words would start on the following page to the top of
// that page, so that no heading ends a page apart from its value. The document is laid out in
// pages already.
void KeepHeadingsWithTheirValues(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    if (pageHeight <= 0) return;
    const auto pageOf = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().boolProperty(reports::KeepWithNextProperty)) continue;
        QTextBlock next = block.next();
        while (next.isValid() && next.text().isEmpty()) next = next.next();
        if (!next.isValid()) continue;
        document.pageCount();  // finishes the layout up to here after an earlier move
        if (pageOf(FirstLineMiddle(block)) == pageOf(FirstLineMiddle(next))) continue;
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(newPage);
    }
    document.pageCount();
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ProgramName() {
    return QString::fromLatin1(WindowTitle.data(), static_cast<qsizetype>(WindowTitle.size()));
}

const QString ReadingSubject = QStringLiteral("Birth nakshatra and Rudraksha recommendation");

// The document's description in XMP (Dublin Core): title, author and subject, which the PDF
// writer's own information dictionary has no room for beyond the title and the creator.
QByteArray XmpMetadata(const QString& title) {
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
            " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt>"
            "</dc:description>\n"
            "<dc:format>application/pdf</dc:format>\n"
            "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
            "</rdf:Description>\n"
            "</rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end='w'?>")
            .arg(title.toHtmlEscaped(), ProgramName().toHtmlEscaped(),
                 ReadingSubject.toHtmlEscaped());
    return xmp.toUtf8();
}

}  // namespace

ReadingHeading HeadingOf(const Reading& reading) {
    ReadingHeading heading;
    for (const std::string& line : ReadingHeadingLines(reading)) heading.Lines << FromUtf8(line);
    heading.PersonName = FromUtf8(reading.PersonName());
    if (reading.Birth && reading.Moon) {
        heading.Moon = reading.Moon;
        heading.ClockOffsetMinutes =
            modVedicEphemeris::ClockOffsetMinutes(reading.Birth->BirthDetails);
    }
    return heading;
}

QString ReadingTitle(std::string_view nakshatraName, const QString& personName) {
    QString title = QStringLiteral("Tarabead reading: ") + FromUtf8(nakshatraName);
    if (!personName.trimmed().isEmpty()) title += QStringLiteral(", ") + personName.trimmed();
    return title;
}

std::unique_ptr<QTextDocument> BuildReadingDocument(std::string_view nakshatraName,
                                                    const ReadingHeading& heading) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = QGuiApplication::font();
    font.setPointSizeF(ReadingPointSize);  // points, not pixels: one size at any resolution
    document->setDefaultFont(font);
    PrintBoxes boxes(document.get(), font, heading.Lines);
    modNakshatraInformation::BuildNakshatraReport(boxes, nakshatraName);
    modTarabead::BuildRudrakshaReport(boxes, nakshatraName);
    AppendNotice(*document);
    if (heading.Moon) {
        AppendPeriodsPages(*document, heading.Lines, *heading.Moon, heading.ClockOffsetMinutes,
                           PeriodsToday());
    }
    // The blank line between one entry and the next heading at half a line's height: the entries
    // stay apart, and a reading takes a page less.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty() ||
            block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            continue;
        QTextBlockFormat half;
        half.setLineHeight(50, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).mergeBlockFormat(half);
    }
    document->setMetaInformation(QTextDocument::DocumentTitle,
                                 ReadingTitle(nakshatraName, heading.PersonName));
    return document;
}

QString ReadingFooter(std::string_view nakshatraName, const QString& personName, int page,
                      int pages) {
    QStringList parts;
    if (!personName.trimmed().isEmpty()) parts << personName.trimmed();
    parts << FromUtf8(nakshatraName) << QStringLiteral("page %1 of %2").arg(page).arg(pages);
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString SuggestedReadingName(std::string_view nakshatraName, const QString& personName,
                             const QString& suffix) {
    QString person = personName.simplified();
    // A name is a file name here: no folder separators, no control characters.
    for (QChar& c : person) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    while (person.startsWith(QLatin1Char('.'))) person.remove(0, 1);
    const QString nakshatra = FromUtf8(nakshatraName);
    return (person.isEmpty() ? nakshatra : person + QStringLiteral(" - ") + nakshatra) +
           QLatin1Char('.') + suffix;
}

QString SuggestedPdfName(std::string_view nakshatraName, const QString& personName) {
    return SuggestedReadingName(nakshatraName, personName, QStringLiteral("pdf"));
}

void SetReadingMargins(QPagedPaintDevice& device) {
    device.setPageMargins(QMarginsF(15, 12, 15, 10), QPageLayout::Millimeter);
}

int PrintReading(std::string_view nakshatraName, const ReadingHeading& heading,
                 QPagedPaintDevice& device) {
    const auto document = BuildReadingDocument(nakshatraName, heading);
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    document->documentLayout()->setPaintDevice(&device);
    PagePictures pictures(device);
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, &pictures);
    document->setDocumentMargin(0);
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The painter's origin is the top left corner of the printable area.
    const QRectF printable(QPointF(0, 0), paper.size());

    QFont footerFont = QGuiApplication::font();
    footerFont.setPointSizeF(LeastPrintPointSize);
    const QFontMetricsF footerMetrics(footerFont, &device);
    const qreal footerHeight = footerMetrics.height() * 2.2;
    const qreal pageHeight = printable.height() - footerHeight;
    document->setPageSize(QSizeF(printable.width(), pageHeight));
    KeepHeadingsWithTheirValues(*document);
    const int pages = document->pageCount();

    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is light whatever the desktop's palette: text without a colour of its own is black.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        painter.save();
        const QRectF shown(0, page * pageHeight, printable.width(), pageHeight);
        painter.setClipRect(QRectF(0, 0, printable.width(), pageHeight));
        painter.translate(0, -shown.top());
        // Half a device pixel in from each edge: a line that starts exactly where the page ends
        // belongs to the next page and is not drawn (unseen, yet found by text search) on this one.
        context.clip = shown.adjusted(0, 0.5, 0, -0.5);
        pictures.Page = context.clip;
        document->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const QRectF footer(0, printable.height() - footerMetrics.height(), printable.width(),
                            footerMetrics.height());
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                         ReadingFooter(nakshatraName, heading.PersonName, page + 1, pages));
    }
    painter.end();
    document->documentLayout()->unregisterHandler(QTextFormat::ImageObject, &pictures);
    return pages;
}

bool ExportReadingPdf(std::string_view nakshatraName, const ReadingHeading& heading,
                      const QString& path, QString& error) {
    // Made in memory (a reading's PDF is some hundred kilobytes), then written whole: every write
    // and the flush to the disk are checked before the new file replaces the old one.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // The information dictionary holds the title and the creator; the author and the subject
        // go into the XMP metadata, which file managers' search indexes read as well.
        const QString title = ReadingTitle(nakshatraName, heading.PersonName);
        writer.setTitle(title);
        writer.setCreator(ProgramName());
        writer.setDocumentXmpMetadata(XmpMetadata(title));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        SetReadingMargins(writer);
        if (PrintReading(nakshatraName, heading, writer) == 0) {
            error = QStringLiteral("The pages could not be drawn.");
            return false;
        }
    }
    const QByteArray& bytes = pdf.data();
    std::string reason;
    if (!files::WriteWholeFile(QFile::encodeName(path).toStdString(),
                               std::string_view(bytes.constData(), std::size_t(bytes.size())),
                               files::SpecialTarget::Refuse, reason)) {
        error = QString::fromLocal8Bit(reason.c_str());
        return false;
    }
    return true;
}

}  // namespace tarabead::result

#include "ReadingDocument.moc"
