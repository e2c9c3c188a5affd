// The periods on paper: the main periods under the reading's lines on a page of their own, the
// running period's sub-periods below them, titles kept with what follows.
#include "result/PeriodsDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "chart/modVedicEphemeris.h"
#include "chart/testing/Readings.h"
#include "reports/QtReportWriter.h"

using namespace tarabead;
namespace eph = tarabead::modVedicEphemeris;

namespace {

using testing::DayT;
using testing::Delhi1947;

// The rows of the n-th table of a document, cells joined with " | ".
QStringList TableRows(const QTextDocument& document, int n) {
    // Every block inside a table reports that table, so contains() lists each table once, in
    // document order.
    QList<QTextTable*> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (table != nullptr && !tables.contains(table)) tables << table;
    }
    QStringList rows;
    // Asking past the last table gives an empty list, which the nothing-running test uses to show
    // that no second table exists.
    if (n >= tables.size()) return rows;
    QTextTable* table = tables[n];
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            // Selects from the cell's first to its last position, so the whole cell text is read.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << cursor.selectedText();
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Returns an invalid block when no block matches, so callers check isValid first.
QTextBlock BlockStarting(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(text)) return block;
    return {};
}

}  // namespace

class PeriodsDocumentTest : public QObject {
    Q_OBJECT

  private slots:
    // The document already holds a line of text before the call, so the periods must start with a
    // page break.
    void workedExampleOnAPageOfItsOwn() {
        QTextDocument document;
        QFont font;
        font.setPointSizeF(10.5);
        document.setDefaultFont(font);
        QTextCursor(&document).insertText(QStringLiteral("The Rudraksha report"));
        const eph::MoonCertainty moon = eph::MoonCertaintyAt(eph::BirthMomentOf(Delhi1947).T);
        const QStringList heading{QStringLiteral("Asha Rao \u00B7 born 15 August 1947"),
                                  QStringLiteral("A second line")};
        // 1 January 2020 falls in the Moon main period and its Moon–Saturn sub-period.
        result::AppendPeriodsPages(document, heading, moon, eph::ClockOffsetMinutes(Delhi1947),
                                   DayT(2020, 1, 1));

        // The periods start a page, under the reading's lines.
        const QTextBlock identity = BlockStarting(document, heading[0]);
        QVERIFY(identity.isValid());
        QCOMPARE(identity.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        QCOMPARE(identity.next().text(), heading[1]);
        // The italics may sit on the block's character format or on its first fragment, so either
        // one passes.
        QVERIFY(identity.next().charFormat().fontItalic() ||
                identity.next().begin().fragment().charFormat().fontItalic());

        const QString text = document.toPlainText();
        for (const char* line : {"Periods of life (Vimshottari dasha)",
                                 "Balance at birth: Saturn, 18 years 0 months 24 days",
                                 "365.25 days", "Dates on the clock of the birth zone (UTC+05:30).",
                                 "Each minute of birth time moves these dates by about 5 days"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        QVERIFY(text.indexOf(QStringLiteral("Balance at birth")) > text.indexOf(heading[1]));

        const QStringList main = TableRows(document, 0);
        // Ten rows: the header plus the nine main periods.
        QCOMPARE(main.size(), 10);
        QCOMPARE(main[0], QStringLiteral("Period | Start | End | Age at start"));
        // The first period began before birth, so its age cell reads "before birth".
        QCOMPARE(main[1], QStringLiteral("Saturn | 1946-09-08 | 1965-09-08 | before birth"));
        // The second period starts at an age equal to the birth balance of 18 years 0 months 24
        // days.
        QCOMPARE(main[2],
                 QStringLiteral("Mercury | 1965-09-08 | 1982-09-08 | 18 years 0 months 24 days"));
        QCOMPARE(main[6].section(QStringLiteral(" | "), 0, 0),
                 QStringLiteral("Moon (running today)"));
        QCOMPARE(main.filter(QStringLiteral("running today")).size(), 1);

        // The running Moon period's sub-periods, on the same page.
        const QTextBlock subTitle =
            BlockStarting(document, QStringLiteral("Sub-periods of the Moon\u2019s period"));
        QVERIFY(subTitle.isValid());
        // The sub-period title must have no page break, so the sub-periods stay on the periods'
        // page.
        QVERIFY(!(subTitle.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        QVERIFY(subTitle.blockFormat().boolProperty(reports::KeepWithNextProperty));
        QVERIFY(BlockStarting(document, QStringLiteral("Periods of life"))
                    .blockFormat()
                    .boolProperty(reports::KeepWithNextProperty));
        const QStringList subs = TableRows(document, 1);
        QCOMPARE(subs.size(), 10);
        QVERIFY(subs[1].startsWith(QStringLiteral("Moon \u2013 Moon | 2015-09-08 | ")));
        QCOMPARE(subs[5].section(QStringLiteral(" | "), 0, 0),
                 QStringLiteral("Moon \u2013 Saturn (running today)"));
        QCOMPARE(subs.filter(QStringLiteral("running today")).size(), 1);

        // Laid out on pages: the reports' page, then one page of periods.
        document.setPageSize(QSizeF(600, 900));
        // With a page size set, the document is laid out: one page for the first line and one for
        // the periods.
        QCOMPARE(document.pageCount(), 2);
    }

    void nothingRunningMeansNoSubPeriodPage() {
        QTextDocument document;
        const eph::MoonCertainty moon = eph::MoonCertaintyAt(eph::BirthMomentOf(Delhi1947).T);
        // 2100 lies past the 120 years that start in 1946, so no period runs. The offset 330
        // minutes is UTC+05:30.
        result::AppendPeriodsPages(document, {}, moon, 330, DayT(2100, 1, 1));
        // With an empty document and no heading, the title is the first block and no page is
        // broken.
        QCOMPARE(document.begin().text(), QStringLiteral("Periods of life (Vimshottari dasha)"));
        QVERIFY(
            document.toPlainText().contains(QStringLiteral("No period of this cycle runs today.")));
        QVERIFY(!document.toPlainText().contains(QStringLiteral("Sub-periods")));
        QVERIFY(TableRows(document, 1).isEmpty());
        QVERIFY(TableRows(document, 0).filter(QStringLiteral("running today")).isEmpty());
    }
};

QTEST_MAIN(PeriodsDocumentTest)
#include "PeriodsDocument_test.moc"
