// tarabead-cli report: both reports of a nakshatra as plain text or one HTML page.
#include <ostream>

#include "cli/CommandFiles.h"
#include "cli/CommandLine.h"
#include "reports/ReportBuilders.h"
#include "reports/modNakshatraInformation.h"
#include "reports/modTarabead.h"
#include "reports/pictures/ReportPictureData.h"

namespace tarabead::cli {

int Report(const Arguments& args, Streams& io) {
    const std::string& name = args.Operands[0];
    const std::string* format = args.Value("--format");
    const std::string kind = format ? *format : "text";
    if (kind != "text" && kind != "html") {
        return UsageError(io, FindCommand("report"), "--format is text or html");
    }
    // An unknown name is refused before the output target is opened, so no file is written for it.
    if (modNakshatraInformation::FindNakshatra(name) == nullptr) {
        io.Err << modTarabead::NoKnownNakshatraText << "\n";
        return ExitStatus::BadInput;
    }
    const std::string document =
        kind == "text" ? reports::ReadingAsText(name)
                       : reports::ReadingAsHtml(name, [](reports::PictureList list, int number) {
                             // The HTML builder asks for each picture by list and number, and the
                             // PNG bytes are copied into a string.
                             return std::string(reports::ReportPicturePng(list, number));
                         });
    // The output goes to the --output file when one is given, otherwise to io.Out.
    OutputTarget output(args.Value("--output"), io.Out);
    if (!output.Open()) return Fail(io.Err, output.Error());
    // A failure on standard output is reported by Run.
    if (!output.Bytes().Write(document.data(), document.size()) || !output.Commit()) {
        // A failed write to a file is reported here. On standard output the command returns
        // BadInput and leaves the message to Run.
        return output.ToFile() ? Fail(io.Err, output.Error()) : ExitStatus::BadInput;
    }
    return ExitStatus::Success;
}

}  // namespace tarabead::cli
