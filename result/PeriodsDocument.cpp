/*
 * Appends printable pages of life periods to a Qt rich-text document by driving one QTextCursor
 * through small helpers. AppendPeriodsPages works out the birth balance and the periods running at
 * todayT. It then opens a block at the document's end, with a page break when the document already
 * holds text, and writes the heading lines, a title, notes, and the main-period table. When a main
 * period runs at todayT, it adds a second title and a table of that period's sub-periods. The
 * `first` flags let the opening line take the empty block NewPage leaves, so no blank line sits
 * above it.
 */
#include "result/PeriodsDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "chart/PeriodsText.h"
#include "chart/Vimshottari.h"
#include "reports/QtReportWriter.h"

namespace tarabead::result {

namespace {

QString FromUtf8(std::string_view text) {
    // The size is passed explicitly because a string_view need not be null-terminated.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A new block at the end of the document, from the top of a new page when it holds anything.
QTextCursor NewPage(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat page;
    // On an empty document no block is added, so the periods start in its only block with no page
    // break; the nothing-running test relies on the title being the first block.
    if (!document.isEmpty()) {
        page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(page, QTextCharFormat());
    }
    return cursor;
}

// A line of text in a block of its own; the cursor stands in an empty first block when first.
void AppendLine(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                const QTextBlockFormat& block = QTextBlockFormat(), bool first = false) {
    // With first set, the block format is merged into the current empty block, which keeps any
    // page break already there. Otherwise a new block is opened with a default character format,
    // so the previous line's bold or italics does not carry over.
    if (first)
        cursor.mergeBlockFormat(block);
    else
        cursor.insertBlock(block, QTextCharFormat());
    cursor.insertText(text, format);
}

void AppendTitle(QTextCursor& cursor, const QString& text, double pointSize, bool first = false) {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // At the 10.5 pt fallback, a title is 12.6 pt with a top margin of 8.4 and a bottom margin of
    // 4.2.
    bold.setFontPointSize(pointSize * 1.2);
    QTextBlockFormat title;
    // Marks the title to be kept with the next line; the property name comes from the report
    // writer.
    title.setProperty(reports::KeepWithNextProperty, true);
    // The page's first title gets no top margin, so it sits flush with the top of the page.
    title.setTopMargin(first ? 0 : pointSize * 0.8);
    title.setBottomMargin(pointSize * 0.4);
    AppendLine(cursor, text, bold, title, first);
}

// The reading's heading lines above the periods, as above each report: the identity line in bold,
// the others in italics, a thin rule below.
void AppendHeading(QTextCursor& cursor, const QStringList& lines, double pointSize) {
    // An empty list writes nothing, not even the rule, so the caller must let the title take the
    // first block.
    if (lines.isEmpty()) return;
    QTextCharFormat identity;
    identity.setFontWeight(QFont::Bold);
    QTextCharFormat other;
    other.setFontItalic(true);
    QTextBlockFormat line;
    line.setBottomMargin(pointSize * 0.3);
    for (qsizetype i = 0; i < lines.size(); ++i)
        AppendLine(cursor, lines[i], i == 0 ? identity : other, line, i == 0);
    QTextBlockFormat rule;
    // The rule is an empty block drawn as a full-width trailing horizontal line.
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    rule.setBottomMargin(pointSize * 0.6);
    cursor.insertBlock(rule, QTextCharFormat());
}

// A table of periods: name, start, end, age at the start; the running one in bold.
void AppendTable(QTextCursor& cursor, const std::vector<dasha::Period>& periods,
                 const dasha::Period* running, double birthT, int clockOffsetMinutes,
                 double pointSize) {
    // Opens a default-format block for the table, so the table does not inherit the preceding
    // line's margins.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0.5);
    format.setBorderCollapse(true);
    format.setCellPadding(pointSize * 0.3);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The four widths add up to 100 percent (34 + 15 + 15 + 36).
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 34),
                                      QTextLength(QTextLength::PercentageLength, 15),
                                      QTextLength(QTextLength::PercentageLength, 15),
                                      QTextLength(QTextLength::PercentageLength, 36)});
    // One row per period plus the header row; an empty list yields only the header.
    QTextTable* table = cursor.insertTable(static_cast<int>(periods.size()) + 1, 4, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QStringList header{QStringLiteral("Period"), QStringLiteral("Start"),
                             QStringLiteral("End"), QStringLiteral("Age at start")};
    for (int column = 0; column < 4; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(header[column], bold);
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const dasha::Period& p = periods[i];
        // Periods are matched by their lords rather than by address, because running and periods
        // come from separate vectors. A null running leaves every row plain.
        const bool isRunning = running != nullptr && running->Lords == p.Lords;
        QTextCharFormat text;
        if (isRunning) text.setFontWeight(QFont::Bold);
        const int row = static_cast<int>(i) + 1;
        QString name = FromUtf8(dasha::PeriodName(p));
        if (isRunning) name += QStringLiteral(" (running today)");
        const QStringList cells{name, FromUtf8(dasha::PeriodDateText(p.StartT, clockOffsetMinutes)),
                                FromUtf8(dasha::PeriodDateText(p.EndT, clockOffsetMinutes)),
                                FromUtf8(dasha::AgeText(birthT, p.StartT))};
        for (int column = 0; column < 4; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(cells[column], text);
    }
    // insertTable leaves the cursor in the first cell. Moving to End makes the lines that follow
    // go below the table instead of inside it.
    cursor.movePosition(QTextCursor::End);
}

}  // namespace

void AppendPeriodsPages(QTextDocument& document, const QStringList& headingLines,
                        const modVedicEphemeris::MoonCertainty& moon, int clockOffsetMinutes,
                        double todayT) {
    // pointSizeF is not positive when the font is sized in pixels, so 10.5 pt is used then.
    const double pointSize =
        document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 10.5;
    const dasha::BirthBalance balance = dasha::BalanceAtBirth(moon.BirthT, moon.Sidereal);
    // The code reads running[0] as the main period and running[1], when present, as its
    // sub-period.
    const std::vector<dasha::Period> running = dasha::RunningAt(balance, todayT, 2);
    const QTextCharFormat plain;
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(pointSize * 0.3);
    QTextCharFormat italic;
    italic.setFontItalic(true);

    QTextCursor cursor = NewPage(document);
    AppendHeading(cursor, headingLines, pointSize);
    // The title takes NewPage's block only when there are no heading lines to take it.
    AppendTitle(cursor, QStringLiteral("Periods of life (Vimshottari dasha)"), pointSize,
                headingLines.isEmpty());
    AppendLine(cursor, QStringLiteral("Balance at birth: ") + FromUtf8(dasha::BalanceText(balance)),
               plain, paragraph);
    AppendLine(cursor, FromUtf8(dasha::YearCountingNote), plain, paragraph);
    AppendLine(cursor,
               QStringLiteral("Dates on the clock of the birth zone (%1).")
                   .arg(FromUtf8(dasha::ClockText(clockOffsetMinutes))),
               plain);
    // Level 1 gives the nine main periods that the test counts.
    AppendTable(cursor, dasha::PeriodsOf(balance, 1), running.empty() ? nullptr : &running[0],
                moon.BirthT, clockOffsetMinutes, pointSize);
    QTextBlockFormat belowTable = paragraph;
    belowTable.setTopMargin(pointSize * 0.5);
    AppendLine(cursor, FromUtf8(dasha::MinuteShiftLine(moon)), plain, belowTable);
    const std::string otherLord = dasha::OtherLordLine(moon);
    // The other-lord line appears only when OtherLordLine returns text, and it is set in italics.
    if (!otherLord.empty()) AppendLine(cursor, FromUtf8(otherLord), italic, paragraph);

    // Ends before the sub-period title and table, so the document holds only one table.
    if (running.empty()) {
        AppendLine(cursor, QStringLiteral("No period of this cycle runs today."), plain);
        return;
    }
    // The running main period's sub-periods, below on the same page.
    const dasha::Period& main = running[0];
    std::vector<dasha::Period> subs;
    // Keeps only level-2 entries whose first lord is the running main lord. In the 1947 test these
    // are the nine Moon sub-periods, starting with Moon–Moon.
    for (const dasha::Period& p : dasha::PeriodsOf(balance, 2))
        if (p.Level == 2 && p.Lords[0] == main.Lords[0]) subs.push_back(p);
    const QString lord = FromUtf8(dasha::PlanetPhrase(main.Lords[0]));
    AppendTitle(cursor, QStringLiteral("Sub-periods of %1\u2019s period, running today").arg(lord),
                pointSize);
    AppendLine(
        cursor,
        QStringLiteral("Dates on the clock of the birth zone (%1); %2")
            .arg(FromUtf8(dasha::ClockText(clockOffsetMinutes)), FromUtf8(dasha::YearCountingNote)),
        plain);
    // Highlights the running sub-period when RunningAt returned a second level.
    AppendTable(cursor, subs, running.size() > 1 ? &running[1] : nullptr, moon.BirthT,
                clockOffsetMinutes, pointSize);
}

}  // namespace tarabead::result
