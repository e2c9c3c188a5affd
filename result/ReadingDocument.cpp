#include "result/ReadingDocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "chart/MoonCertainty.h"
#include "chart/ReadingLines.h"
#include "reports/QtReportWriter.h"
#include "reports/ReadingNotice.h"
#include "reports/ReportBuilders.h"
#include "shell/core/FileOutput.h"
#include "shell/core/Version.h"

namespace tarabead::result {

namespace {

// Both report boxes write into the one document; the second box's clearing starts a new page.
class PrintBoxes final : public reports::ReportBoxes {
  public:
    explicit PrintBoxes(QTextDocument* document)
        : nakshatra_(document, 2.0, true), rudraksha_(document, 2.0, true) {}
    reports::ReportWriter* Box(int index) override {
        if (index == 0) return &nakshatra_;
        if (index == 1) return &rudraksha_;
        return nullptr;
    }

  private:
    reports::QtReportWriter nakshatra_, rudraksha_;
};

// Below the Rudraksha report, apart from it: a thin rule, then the notice that the reading's
// health and bead statements are tradition, in smaller grey type.
void AppendNotice(QTextDocument& document, const QFont& font) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(rule, QTextCharFormat());
    QTextCharFormat small;
    small.setFontPointSize(font.pointSizeF() * 0.85);
    small.setForeground(QColor(0x55, 0x55, 0x55));
    cursor.insertBlock(QTextBlockFormat(), small);
    cursor.insertText(QString::fromUtf8(reports::TraditionNotice.data(),
                                        static_cast<qsizetype>(reports::TraditionNotice.size())),
                      small);
}

// The heading's lines at the top of the first page, before the nakshatra report: the identity
// line in bold, the certainty line below it, then a thin rule apart from the report.
void InsertHeading(QTextDocument& document, const QFont& font, const QStringList& lines) {
    if (lines.isEmpty()) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat identity;
    identity.setFontWeight(QFont::Bold);
    QTextCharFormat certainty;
    certainty.setFontItalic(true);
    QTextBlockFormat line;
    line.setBottomMargin(font.pointSizeF() * 0.3);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        cursor.setBlockFormat(line);
        cursor.insertText(lines[i], i == 0 ? identity : certainty);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    rule.setBottomMargin(font.pointSizeF() * 0.6);
    cursor.setBlockFormat(rule);
    // The report's first picture now stands after the rule, in a plain block of its own.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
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

ReadingHeading ComputedReadingHeading(const BirthDetails& details, const QString& personName,
                                      const QString& placeName) {
    namespace eph = modVedicEphemeris;
    const eph::MoonCertainty moon = eph::MoonCertaintyAt(eph::BirthMomentOf(details).T);
    const QString person = personName.trimmed();
    ReadingHeading heading;
    heading.PersonName = person;
    heading.Lines << FromUtf8(eph::ReadingIdentityLine(person.toStdString(),
                                                       placeName.trimmed().toStdString(), moon,
                                                       eph::ClockOffsetMinutes(details)));
    const std::string certainty = eph::ReadingCertaintyLine(moon);
    if (!certainty.empty()) heading.Lines << FromUtf8(certainty);
    return heading;
}

ReadingHeading OpenedReadingHeading(std::string_view nakshatraName, const QString& path) {
    ReadingHeading heading;
    heading.Lines << FromUtf8(modVedicEphemeris::OpenedReadingLine(
        nakshatraName, QFileInfo(path).fileName().toStdString()));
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
    font.setPointSizeF(10.5);  // points, not pixels: the same size at any printer resolution
    document->setDefaultFont(font);
    PrintBoxes boxes(document.get());
    modNakshatraInformation::BuildNakshatraReport(boxes, nakshatraName);
    modTarabead::BuildRudrakshaReport(boxes, nakshatraName);
    AppendNotice(*document, font);
    InsertHeading(*document, font, heading.Lines);
    document->setMetaInformation(QTextDocument::DocumentTitle,
                                 ReadingTitle(nakshatraName, heading.PersonName));
    return document;
}

void PrintReading(std::string_view nakshatraName, const ReadingHeading& heading,
                  QPagedPaintDevice& device) {
    BuildReadingDocument(nakshatraName, heading)->print(&device);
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
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PrintReading(nakshatraName, heading, writer);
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
