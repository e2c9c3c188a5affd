// The periods of life on paper: pages appended to a reading's printed document.
#pragma once

#include <QStringList>

#include "chart/MoonCertainty.h"

class QTextDocument;

namespace tarabead::result {

/// Appends the periods of life of a birth whose Moon is moon to document, from the top of a new
/// page (unless the document is empty) under the reading's heading lines: the balance at birth and
/// how years, months and days are counted, the nine main periods with start, end and age at the
/// start on the birth's clock (clockOffsetMinutes ahead of Universal Time), the period running at
/// todayT in bold, how far a minute of birth time moves the dates and, when the birth is too close
/// to call, the other lord; then, below them on the same page, the sub-periods of the main
/// period running at todayT (none when no period of the cycle runs then). Titles are marked to
/// keep with the line after them (reports::KeepWithNextProperty). Text takes the document's
/// default font.
void AppendPeriodsPages(QTextDocument& document, const QStringList& headingLines,
                        const modVedicEphemeris::MoonCertainty& moon, int clockOffsetMinutes,
                        double todayT);

}  // namespace tarabead::result
