// Building both reports of a reading into the result window and showing it, as a reading request
// does once the nakshatra is known; and the whole request from the main window: the input check,
// the nakshatra, both crossings of the Moon and the lines above the tabs, both reports, the
// window shown and painted. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/testing/Births.h"
#include "reports/ReportBuilders.h"
#include "result/ReadingDocument.h"
#include "result/frmTarabeadResult.h"
#include "shell/frmMain.h"

namespace {

using namespace tarabead;

void BuildAndShow(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        frmTarabeadResult* result = frmTarabeadResult::Instance();
        modNakshatraInformation::BuildNakshatraReport(*result, name);
        modTarabead::BuildRudrakshaReport(*result, name);
        result->FinishReports();
        result->show();
        QApplication::processEvents();  // lays out and paints the visible report
    }
}

void BM_ReportsOneBead(benchmark::State& state) { BuildAndShow(state, "Revati"); }
void BM_ReportsThreeBeads(benchmark::State& state) { BuildAndShow(state, "Krittika"); }
BENCHMARK(BM_ReportsOneBead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportsThreeBeads)->Unit(benchmark::kMillisecond);

// Example A typed into the main window: Pune, 15 August 1947, 00:00, Indian Time, 77 deg 13' E.
void TypeExampleA(frmMain& window) {
    window.txtName->setText(QStringLiteral("Asha Rao"));
    window.cboDate->setCurrentIndex(14);
    window.cboMonth->setCurrentIndex(7);
    window.cboYear->setCurrentText(QStringLiteral("1947"));
    window.cboTimeZone->setCurrentIndex(34);
    window.txtLatDeg->setText(QStringLiteral("18"));
    window.txtLatMin->setText(QStringLiteral("31"));
    window.txtLonDeg->setText(QStringLiteral("77"));
    window.txtLonMin->setText(QStringLiteral("13"));
    window.optLong[0]->setChecked(true);
    window.txtCity->setText(QStringLiteral("Pune"));
    window.txtState->setText(QStringLiteral("Maharashtra"));
    window.txtCountry->setText(QStringLiteral("India"));
}

void BM_WholeReadingRequest(benchmark::State& state) {
    frmMain window;
    window.show();
    TypeExampleA(window);
    for (auto _ : state) {
        window.cmdCalculate_Click();
        QApplication::processEvents();
    }
    if (frmTarabeadResult::Loaded()->Heading().Lines.isEmpty()) state.SkipWithError("no line");
}
BENCHMARK(BM_WholeReadingRequest)->Unit(benchmark::kMillisecond);

// The reading value alone: the Moon, both crossing searches and the heading's texts.
void BM_ReadingLines(benchmark::State& state) {
    result::SavedBirth birth;
    birth.PersonName = "Asha Rao";
    birth.City = "Pune";
    birth.BirthDetails = testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(result::HeadingOf(result::ReadingOfRequest(birth)));
    }
}
BENCHMARK(BM_ReadingLines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
