// Printing and PDF export of a reading: the document holds both reports, each from the top of a
// page, with their pictures; a PDF that cannot be written says so and leaves nothing behind.
#include "result/ReadingDocument.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <optional>

#include "chart/modVedicEphemeris.h"
#include "core/testing/Births.h"
#include "desktop/testing/RecordingDialogService.h"
#include "reports/QtReportWriter.h"
#include "reports/ReadingNotice.h"
#include "reports/modTarabead.h"
#include "result/PeriodsTab.h"
#include "result/frmTarabeadResult.h"

using namespace tarabead;

namespace {

// Output of a poppler tool, or a null string when it cannot run.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF, ligatures spelt out ("fi" is set as one glyph).
QStringList PdfPages(const QString& path) {
    QStringList pages = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QStringList NonEmptyLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// Example A's birth (Delhi, 15 August 1947, 00:00, Indian Time: Pushya) for person, with the
// reports of name as a hand-edited file would give them.
result::Reading ReadingFor(const std::string& name, const QString& person) {
    result::SavedBirth birth;
    birth.PersonName = person.toStdString();
    birth.City = "Delhi";
    birth.BirthDetails = testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    return result::ReadingOfFile(name, birth, "asha.tbx");
}

// The result window showing reading.
frmTarabeadResult* Showing(tarabead::result::Reading reading) {
    frmTarabeadResult* result = frmTarabeadResult::Instance();
    result->SetReading(std::move(reading));
    return result;
}

QString Notice() {
    return QString::fromUtf8(reports::TraditionNotice.data(),
                             static_cast<qsizetype>(reports::TraditionNotice.size()));
}

}  // namespace

class ReadingDocumentTest : public QObject {
    Q_OBJECT

    testing::RecordingDialogService dialogs_;
    std::optional<ScopedDialogService> useRecorder_;
    QTemporaryDir dir_;

  private slots:
    void init() {
        dialogs_.Clear();
        dialogs_.ChosenFiles.clear();
        dialogs_.PrinterSetUps = 0;
        useRecorder_.emplace(dialogs_);
        // Today, for the periods on paper: 1 January 2026, about 0.26 centuries after J2000.0.
        result::SetPeriodsTodayClock([] { return 0.26; });
    }
    void cleanup() {
        if (auto* r = frmTarabeadResult::Loaded()) r->cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        useRecorder_.reset();
        result::SetPeriodsTodayClock({});
    }

    void theRevatiPdfHoldsBothReportsAndTheirTwoPictures() {
        frmTarabeadResult* result =
            Showing(tarabead::result::ReadingOfFile("Revati", std::nullopt, "r.tbx"));
        const QString path = dir_.filePath(QStringLiteral("revati.pdf"));
        dialogs_.ChosenFiles.push_back(dir_.filePath(QStringLiteral("revati")));
        result->mnuExportPdf->trigger();
        QVERIFY(dialogs_.Messages.empty());
        QCOMPARE(dialogs_.FileDialogs.back().Request.Title, QStringLiteral("Tarabead"));
        QCOMPARE(dialogs_.FileDialogs.back().Request.DefaultSuffix, QStringLiteral("pdf"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(!text.isNull(), "pdftotext (poppler-utils) must be installed");
        QVERIFY(text.contains(QStringLiteral("FOUR MUKHI RUDRAKSHA")));
        QVERIFY(text.contains(QStringLiteral("Ruling Planet")));
        QVERIFY(text.contains(QStringLiteral("Zeta Piscum")));
        // The notice that the reading is tradition, not medical advice, closes the document; only
        // the footer of its last page follows it.
        QVERIFY2(
            text.simplified()
                .remove(QRegularExpression(QStringLiteral(" Revati \u00B7 page (\\d+) of \\1$")))
                .endsWith(Notice()),
            qPrintable(text.right(400)));

        const QStringList images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int pictures = 0;
        for (const QString& line : images.mid(2)) {  // two header lines
            if (line.simplified().split(QLatin1Char(' ')).value(2) == QStringLiteral("image"))
                ++pictures;
        }
        QCOMPARE(pictures, 2);

        // The Rudraksha report starts a page of its own: the page that holds its first heading
        // holds nothing of the nakshatra report.
        const int pages = Run(QStringLiteral("pdfinfo"), {path})
                              .section(QStringLiteral("Pages:"), 1)
                              .section(QLatin1Char('\n'), 0, 0)
                              .trimmed()
                              .toInt();
        QVERIFY(pages >= 2);
        bool found = false;
        for (int page = 1; page <= pages && !found; ++page) {
            const QString p = QString::number(page);
            const QString pageText =
                Run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), p, QStringLiteral("-l"), p, path, QStringLiteral("-")});
            // (the PDF sets "fi" as a ligature, so the first heading is found by its neighbour)
            if (pageText.contains(QStringLiteral("for keeping Rudraksh"))) {
                found = true;
                QVERIFY(page > 1);
                QVERIFY(!pageText.contains(QStringLiteral("Temperaments")));
                QVERIFY(!pageText.contains(QStringLiteral("Domestic Life")));
            }
        }
        QVERIFY(found);
    }

    // The first page starts with whose reading it is and how sure; a file manager's search and
    // pdftotext find the person and the nakshatra there, and the title names both.
    void thePdfSaysWhoseReadingItIsOnItsFirstPageAndInItsTitle_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("onPageOne");
        QTest::addColumn<QString>("title");
        QTest::newRow("computed, 5 minutes before the Moon leaves Pushya")
            << false
            << QStringList{"Asha Rao", "born 15 August 1947, 20:02, Pune", "Pushya, pada 4",
                           "within 6 minutes of the Pushya\u2013Ashlesha boundary",
                           "too close to call"}
            << "Tarabead reading: Pushya, Asha Rao";
        QTest::newRow("opened from a file")
            << true << QStringList{"Pushya \u00B7 opened from asha.tbx"}
            << "Tarabead reading: Pushya";
    }
    void thePdfSaysWhoseReadingItIsOnItsFirstPageAndInItsTitle() {
        QFETCH(bool, opened);
        QFETCH(QStringList, onPageOne);
        QFETCH(QString, title);
        result::SavedBirth birth;
        birth.PersonName = " Asha Rao ";
        birth.City = "Pune";
        // Indian Time, ahead of Universal Time.
        birth.BirthDetails = testing::Birth(15, 8, 1947, 20, 2, 5, 30, 77, 13, true);
        frmTarabeadResult* result =
            Showing(opened ? tarabead::result::ReadingOfFile(
                                 "Pushya", std::nullopt,
                                 dir_.filePath(QStringLiteral("asha.tbx")).toStdString())
                           : tarabead::result::ReadingOfRequest(birth));
        const QString path = dir_.filePath(QStringLiteral("heading.pdf"));
        dialogs_.ChosenFiles.push_back(path);
        result->mnuExportPdf->trigger();
        QVERIFY(dialogs_.Messages.empty());

        const QString first = Run(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                   QStringLiteral("1"), path, QStringLiteral("-")})
                                  .simplified();
        QVERIFY2(!first.isEmpty(), "pdftotext (poppler-utils) must be installed");
        for (const QString& words : onPageOne) QVERIFY2(first.contains(words), qPrintable(words));
        // The heading comes before the nakshatra report.
        QVERIFY(first.indexOf(onPageOne.front()) < first.indexOf(QStringLiteral("Ruling Planet")));

        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +") +
                                                      QRegularExpression::escape(title) +
                                                      QStringLiteral("\n"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Creator: +Tarabead"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        // Author and subject stand in the XMP metadata.
        const QString xmp = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY2(xmp.contains(QStringLiteral("<rdf:li>Tarabead")), qPrintable(xmp));
        QVERIFY(xmp.contains(QStringLiteral("Birth nakshatra and Rudraksha recommendation")));
        QVERIFY(xmp.contains(title.toHtmlEscaped()));
    }

    // Every reading on paper: no heading line (a report's headings, the bead's name, the care
    // lists' titles) ends a page apart from what follows it, every page ends with its footer,
    // and a one-bead reading takes at most four A4 pages. Before, "Lucky Gemstone" ended the
    // first page of some readings with its value on the next.
    void noHeadingEndsAPageAndEveryPageHasItsFooter_data() {
        QTest::addColumn<QString>("name");
        for (std::string_view name : modVedicEphemeris::NakshatraNames)
            QTest::newRow(std::string(name).c_str()) << QString::fromUtf8(name.data(), name.size());
    }
    void noHeadingEndsAPageAndEveryPageHasItsFooter() {
        QFETCH(QString, name);
        frmTarabeadResult* result =
            Showing(ReadingFor(name.toStdString(), QStringLiteral("Asha Rao")));
        const QString path = dir_.filePath(name + QStringLiteral(".pdf"));
        dialogs_.ChosenFiles.push_back(path);
        result->mnuExportPdf->trigger();
        QVERIFY(dialogs_.Messages.empty());

        QSet<QString> headings;
        const auto document = result::BuildReadingDocument(name.toStdString());
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().boolProperty(reports::KeepWithNextProperty))
                headings << b.text().trimmed();
            // Nothing on paper is smaller than 10 points.
            for (auto f = b.begin(); !f.atEnd(); ++f) {
                const qreal size = f.fragment().charFormat().font().pointSizeF();
                QVERIFY2(size <= 0 || size >= 10.0, qPrintable(f.fragment().text()));
            }
        }
        QVERIFY(headings.contains(QStringLiteral("Lucky Gemstone")));
        QVERIFY(headings.contains(QStringLiteral("Benefits of Rudraksh")));

        const QStringList pages = PdfPages(path);
        QVERIFY2(!pages.isEmpty(), "pdftotext (poppler-utils) must be installed");
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QStringList lines = NonEmptyLines(pages[i]);
            QVERIFY(lines.size() >= 2);
            QCOMPARE(lines.takeLast(), QStringLiteral("Asha Rao \u00B7 %1 \u00B7 page %2 of %3")
                                           .arg(name)
                                           .arg(i + 1)
                                           .arg(pages.size()));
            QVERIFY2(
                !headings.contains(lines.back()),
                qPrintable(QStringLiteral("page %1 ends with %2").arg(i + 1).arg(lines.back())));
        }
        // The periods of life take the last page, and only it; the reports of a one-bead reading
        // take at most four before it.
        QVERIFY(pages.back().contains(QStringLiteral("Periods of life")));
        QVERIFY(pages.back().contains(QStringLiteral("Sub-periods of")));
        QVERIFY(!pages[pages.size() - 2].contains(QStringLiteral("Periods of life")));
        const auto beads = modTarabead::MukhiChoice(name.toStdString());
        QVERIFY(beads.has_value());
        if (beads->size() == 1)
            QVERIFY2(pages.size() - 1 <= 4, qPrintable(QString::number(pages.size())));
    }

    void aPdfThatCannotBeWrittenSaysSoAndWritesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("needsPermissions");
        QTest::newRow("folder gone") << "gone/reading.pdf" << false;
        QTest::newRow("name taken by a folder") << "folder.pdf" << false;
        QTest::newRow("read-only folder") << "ro/reading.pdf" << true;
    }
    void aPdfThatCannotBeWrittenSaysSoAndWritesNothing() {
        QFETCH(QString, target);
        QFETCH(bool, needsPermissions);
        if (needsPermissions && geteuid() == 0) QSKIP("permissions do not bind the superuser");
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder.pdf"));
        QDir(dir.path()).mkdir(QStringLiteral("ro"));
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        dialogs_.ChosenFiles.push_back(dir.filePath(target));
        Showing(result::ReadingOfFile("Revati", std::nullopt, "r.tbx"))->mnuExportPdf->trigger();
        QCOMPARE(dialogs_.Messages.size(), std::size_t(1));
        QCOMPARE(dialogs_.Messages[0].Icon, MessageIcon::Critical);
        QVERIFY(
            dialogs_.Messages[0].Text.startsWith(QStringLiteral("The PDF could not be written")));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("ro"))).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner |
                                                                      QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
    }

    // File > Print Preview shows the pages through the dialog seam; what it draws is the
    // printout itself, footer and all.
    void printPreviewShowsThePagesOfThePrintout() {
        frmTarabeadResult* result = Showing(ReadingFor("Pushya", QStringLiteral("Asha")));
        dialogs_.PreviewPdf = dir_.filePath(QStringLiteral("preview.pdf"));
        result->mnuPrintPreview->trigger();
        dialogs_.PreviewPdf.clear();
        QCOMPARE(dialogs_.PrintPreviews, 1);
        QVERIFY(dialogs_.Messages.empty());
        const QStringList pages = PdfPages(dir_.filePath(QStringLiteral("preview.pdf")));
        QVERIFY2(pages.size() >= 2, "pdftotext (poppler-utils) must be installed");
        QVERIFY(NonEmptyLines(pages.front())
                    .front()
                    .startsWith(QStringLiteral("Asha \u00B7 born 15 August 1947")));
        QCOMPARE(NonEmptyLines(pages.back()).back(),
                 QStringLiteral("Asha \u00B7 Pushya \u00B7 page %1 of %1").arg(pages.size()));
    }

    // Export as PDF offers a name made of the person and the nakshatra.
    void exportOffersANameFromThePersonAndTheNakshatra_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("offered");
        QTest::newRow("named") << " Asha  Rao "
                               << "Asha Rao - Revati.pdf";
        QTest::newRow("no name") << ""
                                 << "Revati.pdf";
        QTest::newRow("a slash in the name") << "A/B"
                                             << "A-B - Revati.pdf";
        QTest::newRow("a name that would hide the file") << "..Asha"
                                                         << "Asha - Revati.pdf";
    }
    void exportOffersANameFromThePersonAndTheNakshatra() {
        QFETCH(QString, person);
        QFETCH(QString, offered);
        frmTarabeadResult* result = Showing(ReadingFor("Revati", person));
        result->mnuExportPdf->trigger();  // cancelled
        QCOMPARE(dialogs_.FileDialogs.size(), std::size_t(1));
        QCOMPARE(dialogs_.FileDialogs[0].Request.FileName, offered);
    }

    void printingAsksForAPrinterAndACancelPrintsNothing() {
        frmTarabeadResult* result = frmTarabeadResult::Instance();
        QCOMPARE(result->mnuPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        result->mnuPrint->trigger();
        QCOMPARE(dialogs_.PrinterSetUps, 1);
        QVERIFY(dialogs_.Messages.empty());
    }

    void theDocumentStartsEachReportOnANewPage() {
        const auto document = result::BuildReadingDocument("Krittika");
        int pageBreaks = 0;
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                ++pageBreaks;
                QCOMPARE(b.text(), QStringLiteral("Benefits of Rudraksh"));
            }
        }
        QCOMPARE(pageBreaks, 1);
        // The notice stands in a block of its own after the last bead's entries.
        QCOMPARE(document->lastBlock().text(), Notice());
        QVERIFY(document->defaultFont().pointSizeF() > 0);  // points, not pixels
        QVERIFY(document->toPlainText().startsWith(QChar::ObjectReplacementCharacter));

        // The heading's lines stand above each report, the first of them starting the page, a
        // rule apart from the report; the rest of the document is the same.
        const QStringList lines{QStringLiteral("Asha \u00B7 born"), QStringLiteral("A birth")};
        const auto headed =
            result::BuildReadingDocument("Krittika", {lines, QStringLiteral("Asha")});
        QStringList starts;
        for (QTextBlock b = headed->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                starts << b.text();
        }
        QCOMPARE(starts, QStringList{lines[0]});
        QCOMPARE(headed->firstBlock().text(), lines[0]);
        QCOMPARE(headed->firstBlock().next().text(), lines[1]);
        QVERIFY(headed->firstBlock().next().next().text().isEmpty());
        const QString head = lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
        QString expected = document->toPlainText();
        expected.insert(expected.indexOf(QStringLiteral("Benefits of Rudraksh")), head);
        QCOMPARE(headed->toPlainText(), head + expected);
        QCOMPARE(headed->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Tarabead reading: Krittika, Asha"));
        QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Tarabead reading: Krittika"));
    }
};

QTEST_MAIN(ReadingDocumentTest)
#include "ReadingDocument_test.moc"
