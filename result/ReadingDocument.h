// Both reports of a reading in one paged document, for printing and PDF export.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string_view>

#include "result/core/Reading.h"

class QPagedPaintDevice;
class QTextDocument;

namespace tarabead::result {

/// What a reading says about itself above its reports (ReadingHeadingLines), and whose it is:
/// PersonName is empty when the reading does not know it. A reading with birth details also has
/// the Moon at the birth and the offset of the birth's clock, from which the printout adds the
/// periods of life.
struct ReadingHeading {
    QStringList Lines;
    QString PersonName;
    std::optional<modVedicEphemeris::MoonCertainty> Moon{};
    int ClockOffsetMinutes = 0;
};

/// The heading of a reading.
ReadingHeading HeadingOf(const Reading& reading);

/// "Tarabead reading: Pushya, Asha Rao"; without the name when it is unknown (blank).
QString ReadingTitle(std::string_view nakshatraName, const QString& personName);

/// Size of the printed reading's text, in points; nothing on paper is smaller than
/// LeastPrintPointSize (the notice, the footer).
inline constexpr double ReadingPointSize = 10.5;
inline constexpr double LeastPrintPointSize = 10.0;

/// The nakshatra report, then the Rudraksha report from the top of a new page, each under the
/// heading's lines (and, when the heading has the Moon, the periods of life on a page of their own
/// after them, as running today), written by the same builders as the screen, with
/// double-resolution pictures and the text in points so it prints at the same size on any printer;
/// the notice that the reading is tradition, not medical advice, closes it. Heading lines are
/// marked to keep with the line after them. The document's title is ReadingTitle.
std::unique_ptr<QTextDocument> BuildReadingDocument(std::string_view nakshatraName,
                                                    const ReadingHeading& heading = {});

/// The line at the foot of every printed page: "Asha Rao · Pushya · page 1 of 4", without the
/// name when it is unknown.
QString ReadingFooter(std::string_view nakshatraName, const QString& personName, int page,
                      int pages);

/// The file name offered for a reading saved with suffix ("tbx", "pdf"): "Asha Rao - Pushya.tbx",
/// or "Pushya.tbx" without a name; a slash or backslash in the name becomes a dash.
QString SuggestedReadingName(std::string_view nakshatraName, const QString& personName,
                             const QString& suffix);

/// The file name offered for a reading's PDF: "Asha Rao - Pushya.pdf", or "Pushya.pdf" without
/// a name; a slash or backslash in the name becomes a dash.
QString SuggestedPdfName(std::string_view nakshatraName, const QString& personName);

/// Sets the printed reading's margins on device (a printer or a PDF writer), keeping its paper.
void SetReadingMargins(QPagedPaintDevice& device);

/// Prints the reading of nakshatraName on device (a printer, a print preview or a PDF writer),
/// page by page with ReadingFooter at the foot of each; no heading line ends a page apart from
/// the line after it. Returns the number of pages, 0 when the device cannot be painted on.
int PrintReading(std::string_view nakshatraName, const ReadingHeading& heading,
                 QPagedPaintDevice& device);

/// Writes the reading as a PDF file at path, replacing it only once the PDF is complete; its
/// title is ReadingTitle, its creator the program, its subject the birth nakshatra and
/// Rudraksha recommendation. On failure returns false with the system's reason in error;
/// nothing is left behind.
bool ExportReadingPdf(std::string_view nakshatraName, const ReadingHeading& heading,
                      const QString& path, QString& error);

}  // namespace tarabead::result
