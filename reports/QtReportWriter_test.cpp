// The pictures as compiled-in resources, and the rich-text target of the result window.
#include "reports/QtReportWriter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QtTest>

#include "reports/ReadingNotice.h"
#include "reports/ReportBuilders.h"
#include "reports/modTarabead.h"

using namespace tarabead;
using namespace tarabead::reports;

namespace {

// Box 0 and box 1 as two text edits.
class EditBoxes : public ReportBoxes {
  public:
    // edit0 and edit1 are declared before w0 and w1, so the edits exist before the writers'
    // QPointers take them.
    EditBoxes() : w0(&edit0), w1(&edit1) {}
    ReportWriter* Box(int index) override {
        // Only indices 0 and 1 have writers; any other index gives null.
        return index == 0 ? static_cast<ReportWriter*>(&w0) : index == 1 ? &w1 : nullptr;
    }
    QTextEdit edit0, edit1;
    QtReportWriter w0, w1;
};

// Image formats of a document, in order.
QList<QTextImageFormat> Images(QTextDocument* doc) {
    QList<QTextImageFormat> images;
    // A picture is a fragment whose character format is an image format; every block and fragment
    // is walked.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) images.append(f.toImageFormat());
        }
    }
    return images;
}

// One line of a report box as a reader sees it: its text ("<picture>" for a picture), and
// whether its text is bold. Every text fragment must be in the report colour.
struct Line {
    QString text;
    bool bold;
    bool operator==(const Line&) const = default;
};

QList<Line> LinesOf(QTextDocument* doc) {
    QList<Line> lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // bold ends as the weight of the block's last text fragment; a block that is empty or
        // holds only a picture stays not bold.
        Line line{QString(), false};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat()) {
                line.text += QStringLiteral("<picture>");
                continue;
            }
            line.text += f.text();
            line.bold = f.charFormat().fontWeight() == QFont::Bold;
            // A text fragment outside the report brown (135, 82, 33) gets " <wrong colour>"
            // appended, so a colour fault shows up as a line mismatch against the golden file.
            if (f.charFormat().foreground().color() != QColor(135, 82, 33)) {
                line.text += QStringLiteral(" <wrong colour>");
            }
        }
        lines.append(line);
    }
    return lines;
}

}  // namespace

class QtReportWriterTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPictureLoadsAtItsSize_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        // At ratio 1, IMG pictures are 150 by 244 and IMG2 pictures 100 by 100; at ratio 2 each
        // must load at twice that size, marked with ratio 2.
        QTest::newRow("27 nakshatra pictures") << int(PictureList::IMG) << 27 << QSize(150, 244);
        QTest::newRow("15 bead pictures") << int(PictureList::IMG2) << 15 << QSize(100, 100);
    }
    void everyPictureLoadsAtItsSize() {
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(QSize, size);
        const auto l = static_cast<PictureList>(list);
        for (int n = 1; n <= count; ++n) {
            const QImage one = ReportPicture(l, n);
            QVERIFY2(!one.isNull(), qPrintable(ReportPicturePath(l, n)));
            QCOMPARE(one.size(), size);
            const QImage two = ReportPicture(l, n, 2.0);
            QCOMPARE(two.size(), size * 2);
            QCOMPARE(two.devicePixelRatio(), 2.0);
        }
        // Numbers 0 and count + 1 test both ends of the valid range 1 to count.
        QVERIFY(ReportPicture(l, 0).isNull());
        QVERIFY(ReportPicture(l, count + 1).isNull());
    }

    void reportsGoStraightIntoTheBoxesWithoutTheClipboard() {
        // The clipboard is seeded before the build and compared after it, so any report code that
        // wrote to the clipboard fails here.
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's copied text"));
        EditBoxes boxes;
        modNakshatraInformation::BuildNakshatraReport(boxes, "Krittika");
        modTarabead::BuildRudrakshaReport(boxes, "Krittika");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's copied text"));

        const auto nakshatraImages = Images(boxes.edit0.document());
        // Krittika's nakshatra report holds one picture. Its Rudraksha report holds three, because
        // its lord is the Sun.
        QCOMPARE(nakshatraImages.size(), 1);
        QCOMPARE(nakshatraImages[0].width(), 150.0);
        QCOMPARE(nakshatraImages[0].height(), 244.0);
        // The image format's name is the picture URL, so looking it up in the document returns the
        // image that InsertPicture stored.
        const QVariant picture = boxes.edit0.document()->resource(QTextDocument::ImageResource,
                                                                  QUrl(nakshatraImages[0].name()));
        QCOMPARE(picture.value<QImage>().size(), QSize(150, 244));

        const auto beadImages = Images(boxes.edit1.document());
        QCOMPARE(beadImages.size(), 3);  // mukhis 1, 11 and 12
        for (const auto& image : beadImages) QCOMPARE(image.width(), 100.0);

        const QString text = boxes.edit0.toPlainText();
        // toPlainText shows block ends as "\n"; the missing "\r" confirms that CR LF was split
        // into blocks rather than kept as text.
        QVERIFY(text.contains(QStringLiteral("Ruling Planet\nSun\n\nElement\n")));
        QVERIFY(!text.contains(QLatin1Char('\r')));
    }

    // The rich-text boxes show, line for line, the text of the golden report files; each picture
    // stands where the file has its "[picture: ...]" line.
    void boxesReadAsTheGoldenReports_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("one bead") << "Revati";
        QTest::newRow("three beads of the Sun") << "Krittika";
    }
    void boxesReadAsTheGoldenReports() {
        QFETCH(QString, name);
        QFile file(QStringLiteral(TARABEAD_TESTDATA_DIR "/") + name + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString golden = QString::fromUtf8(file.readAll());
        // Each "[picture: …]" line of the golden file becomes "<picture>", which is what LinesOf
        // writes for an image.
        golden.replace(QRegularExpression(QStringLiteral("\\[picture: [^\\]]*\\]")),
                       QStringLiteral("<picture>"));

        EditBoxes boxes;
        modNakshatraInformation::BuildNakshatraReport(boxes, name.toStdString());
        modTarabead::BuildRudrakshaReport(boxes, name.toStdString());
        QStringList shown;
        for (const Line& line : LinesOf(boxes.edit0.document())) shown << line.text;
        shown << QString();  // the blank line between the two reports
        for (const Line& line : LinesOf(boxes.edit1.document())) shown << line.text;
        QStringList expected = golden.split(QLatin1Char('\n'));
        // The companion's text ends with the tradition notice, which the boxes do not hold.
        const QString notice = QString::fromUtf8(TraditionNotice.data(),
                                                 static_cast<qsizetype>(TraditionNotice.size()));
        while (!expected.isEmpty() && expected.last().isEmpty()) expected.removeLast();
        // After trailing blank lines are dropped, the golden text must end with TraditionNotice.
        // That line is removed because neither box holds it.
        QVERIFY(!expected.isEmpty() && expected.last() == notice);
        expected.removeLast();
        // Empty lines at the very end show nothing; the document and the file end differently.
        for (QStringList* list : {&shown, &expected}) {
            while (!list->isEmpty() && list->last().isEmpty()) list->removeLast();
        }
        // Sizes are compared first; the loop then reports the first differing line by its 1-based
        // number with both texts.
        QCOMPARE(shown.size(), expected.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("line %1: \"%2\" != \"%3\"")
                                                             .arg(i + 1)
                                                             .arg(shown[i], expected[i])));
        }
    }

    void headingsAreBoldValuesRegularAllInTheReportColour() {
        EditBoxes boxes;
        modNakshatraInformation::BuildNakshatraReport(boxes, "Revati");
        const QColor brown(135, 82, 33);
        int boldBlocks = 0, regularBlocks = 0;
        for (QTextBlock b = boxes.edit0.document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().isImageFormat()) continue;
                // Every text fragment must be brown. Bold means a weight of exactly QFont::Bold,
                // which SetBold(true) sets.
                QCOMPARE(f.charFormat().foreground().color(), brown);
                const bool bold = f.charFormat().fontWeight() == QFont::Bold;
                if (f.text() == QStringLiteral("Lucky Gemstone")) QVERIFY(bold);
                if (f.text() == QStringLiteral("Emerald")) QVERIFY(!bold);
                (bold ? boldBlocks : regularBlocks)++;
            }
        }
        // The counters count text fragments, not blocks: Revati's nakshatra report must have
        // exactly 21 bold fragments and at least as many regular ones.
        QCOMPARE(boldBlocks, 21);
        QVERIFY(regularBlocks >= 21);
    }

    void rebuildingLeavesOneReport() {
        EditBoxes boxes;
        // Building twice into the same boxes must give the same text and still one picture, so a
        // rebuild replaces the report instead of appending to it.
        modTarabead::BuildRudrakshaReport(boxes, "Pushya");
        const QString once = boxes.edit1.toPlainText();
        modTarabead::BuildRudrakshaReport(boxes, "Pushya");
        QCOMPARE(boxes.edit1.toPlainText(), once);
        QCOMPARE(Images(boxes.edit1.document()).size(), 1);
    }
};

// QTEST_MAIN creates the application object that the QTextEdit and the clipboard need, then runs
// each private slot, data-driven slots once per row.
QTEST_MAIN(QtReportWriterTest)
#include "QtReportWriter_test.moc"
