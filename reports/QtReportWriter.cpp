/*
 * Implements the Qt report target, which writes either into a QTextEdit or into a standalone
 * QTextDocument, reached through Document(), and appends every text run and picture at that
 * document's end. SetColour and SetBold only change the shared format_, which each later
 * InsertText applies and Clear resets, so styling must be set before the text it styles. Pictures
 * come from compiled-in resources, are stored in the document as image resources under a URL made
 * of list and number, and are placed inline on screen or floated right on paper.
 */
#include "reports/QtReportWriter.h"

#include <QFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace tarabead::reports {

// IMG pictures are in "nakshatra" and every other list in "mukhi"; the number is zero-padded to
// two digits, so IMG2 number 7 gives ":/pictures/mukhi/07.png".
QString ReportPicturePath(PictureList list, int number) {
    const QString folder =
        list == PictureList::IMG ? QStringLiteral("nakshatra") : QStringLiteral("mukhi");
    return QStringLiteral(":/pictures/%1/%2.png").arg(folder).arg(number, 2, 10, QLatin1Char('0'));
}

QImage ReportPicture(PictureList list, int number, qreal devicePixelRatio) {
    // A number outside 1 to PictureCount(list) gives a null image without reading any resource.
    if (number < 1 || number > PictureCount(list)) return {};
    const QString path = ReportPicturePath(list, number);
    // Any ratio above 1, such as 1.5, prefers the "@2x" file; marking it with ratio 2 keeps its
    // logical size that of the plain picture. Without that file the plain one is used.
    if (devicePixelRatio > 1.0) {
        QString doubled = path;
        doubled.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        if (QFile::exists(doubled)) {
            QImage image(doubled);
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return QImage(path);
}

QtReportWriter::QtReportWriter(QTextEdit* edit) : edit_(edit) {}

QtReportWriter::QtReportWriter(QTextDocument* document, qreal devicePixelRatio,
                               bool clearStartsNewPage)
    : document_(document),
      devicePixelRatio_(devicePixelRatio),
      clearStartsNewPage_(clearStartsNewPage) {}

QTextDocument* QtReportWriter::Document() const {
    // Both pointers are QPointers, so a destroyed edit or document reads as null here and the
    // insert methods return early.
    return edit_ ? edit_->document() : document_.data();
}

void QtReportWriter::Clear() {
    format_ = QTextCharFormat();
    if (edit_) {
        edit_->clear();
        return;
    }
    if (!document_) return;
    // On a non-empty document this keeps the old report and adds a block that breaks the page
    // before it; the empty QTextCharFormat stops that block from taking the last run's format.
    if (clearStartsNewPage_ && !document_->isEmpty()) {
        QTextCursor cursor(document_);
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(newPage, QTextCharFormat());
        return;
    }
    document_->clear();
}

void QtReportWriter::SetColour(Rgb colour) {
    format_.setForeground(QColor(colour.Red, colour.Green, colour.Blue));
}

void QtReportWriter::SetBold(bool bold) {
    format_.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

void QtReportWriter::InsertText(std::string_view text) {
    QTextDocument* document = Document();
    if (document == nullptr) return;
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // CR LF becomes LF so that each report line splits into exactly one block.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // Each line break starts a plain block: a new block would otherwise inherit the format of the
    // one before, such as the page break that starts a printed report.
    const QStringList lines = s.split(QLatin1Char('\n'));
    // A bold run counts as a heading: each of its lines that a break follows keeps with the next
    // block, so "Ruling Planet\r\n" keeps its line on the page of the value after it.
    const bool heading = format_.fontWeight() >= QFont::Bold;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), format_);
        // An empty piece, from a leading, trailing or doubled break, adds only the new block.
        if (lines[i].isEmpty()) continue;
        cursor.insertText(lines[i], format_);
        if (heading && i + 1 < lines.size()) {
            QTextBlockFormat keep;
            keep.setProperty(KeepWithNextProperty, true);
            cursor.mergeBlockFormat(keep);
        }
    }
}

void QtReportWriter::InsertPicture(PictureList list, int number) {
    QTextDocument* document = Document();
    if (document == nullptr) return;
    const QImage image =
        ReportPicture(list, number, edit_ ? edit_->devicePixelRatioF() : devicePixelRatio_);
    if (image.isNull()) return;
    const QUrl name(
        QStringLiteral("tarabead-picture:%1/%2")
            .arg(list == PictureList::IMG ? QStringLiteral("IMG") : QStringLiteral("IMG2"))
            .arg(number));
    document->addResource(QTextDocument::ImageResource, name, image);
    const PictureSize size = PictureSizeOf(list);
    QTextImageFormat picture;
    picture.setName(name.toString());
    // The shown size comes from PictureSizeOf rather than the image, so a 2x image appears at the
    // same size as the plain one.
    picture.setWidth(size.Width);
    picture.setHeight(size.Height);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (edit_) {
        cursor.insertImage(picture);
        return;
    }
    // On paper the picture stands at the right margin and the report's first lines run beside
    // it, instead of a column of white beside a tall emblem.
    cursor.insertImage(picture, QTextFrameFormat::FloatRight);
}

}  // namespace tarabead::reports
