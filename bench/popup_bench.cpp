// One keystroke in the City box as the user feels it: the atlas search, the list's model refilled
// and the popup placed, shown and painted. Runs on the offscreen platform with the report bench.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>

#include "places/Atlas.h"
#include "shell/PlacePopup.h"

namespace {

using namespace tarabead;

void BM_PlacePopupKeystroke(benchmark::State& state, const char* typed) {
    places::PrepareAtlas();  // built at start-up on a worker thread
    QLineEdit box;
    PlacePopup popup(&box);
    box.show();
    const QString text = QString::fromUtf8(typed);
    for (auto _ : state) {
        box.setText(text);
        emit box.textEdited(text);
        QApplication::processEvents();  // lays out and paints the list
    }
    benchmark::DoNotOptimize(popup.Completer()->popup()->isVisible());
}
BENCHMARK_CAPTURE(BM_PlacePopupKeystroke, two_letters_Sa, "Sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacePopupKeystroke, three_letters_Pun, "Pun")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacePopupKeystroke, accented_Sao_Pa, "São Pa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacePopupKeystroke, former_name_Poona, "Poona")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacePopupKeystroke, former_name_begun_Bom, "Bom")
    ->Unit(benchmark::kMillisecond);

}  // namespace
