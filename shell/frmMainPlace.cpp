// The main window's place: the atlas place chosen under City, the zone the time-zone history
// proposes for it at the typed date and time, and the line that says what the clocks were.
#include "places/Atlas.h"
#include "places/ZoneNotes.h"
#include "shell/frmMain.h"

namespace tarabead {

const places::Place* frmMain::ChosenPlace() const {
    return chosenPlace_ && txtCity->text() == chosenCity_ ? &*chosenPlace_ : nullptr;
}

namespace {

QString FoldedText(const std::string& utf8) {
    return QString::fromStdString(places::FoldToLetters(utf8));
}

places::LocalClock ClockOfWindow(const BirthDetails& b) {
    return places::ClockOf(b.Year, b.Month, b.Day, b.Hour, b.Minute);
}

}  // namespace

void frmMain::ChoosePlace(const places::Place& place) {
    // A place found by another of its names keeps that name in City ("Poona", as a birth
    // certificate of its day writes it); the rest comes from the place.
    QString city = FoldedText(place.MatchedName);
    if (city.isEmpty()) city = FoldedText(place.Name);
    txtCity->setText(city);
    txtState->setText(FoldedText(place.State));
    txtCountry->setText(FoldedText(place.Country));
    const places::ArcMinutes lat = places::RoundToArcMinute(place.Latitude);
    const places::ArcMinutes lon = places::RoundToArcMinute(place.Longitude);
    txtLatDeg->setText(QString::number(lat.Degrees));
    txtLatMin->setText(QString::number(lat.Minutes));
    optLat[lat.Positive ? 0 : 1]->setChecked(true);
    txtLonDeg->setText(QString::number(lon.Degrees));
    txtLonMin->setText(QString::number(lon.Minutes));
    optLong[lon.Positive ? 0 : 1]->setChecked(true);
    chosenPlace_ = place;
    chosenCity_ = txtCity->text();
    ProposeChosenPlaceZone();
    UpdateZoneHistoryLine();
}

void frmMain::ProposeChosenPlaceZone() {
    const places::Place* place = ChosenPlace();
    if (!place) return;
    const auto proposal = places::ProposeZone(place->TimeZone, ClockOfWindow(DetailsFromWindow()));
    // Without a row of that offset the history's own offset is used, to the second; the row
    // stays as the user set it, and the line says so.
    exactOffset_.reset();
    exactOffsetFromFile_ = false;
    if (proposal && proposal->Choice) {
        cboTimeZone->setCurrentIndex(proposal->Choice->Row);
        chkDST->setChecked(proposal->Choice->DaylightSaving);
    } else if (proposal) {
        exactOffset_ = proposal->Offset.TotalSeconds;
    }
    UpdateUniversalTime();
    UpdateZoneHistoryLine();
}

void frmMain::ZoneSetByHand() {
    if (!exactOffset_) return;
    exactOffset_.reset();
    exactOffsetFromFile_ = false;
    UpdateUniversalTime();
    UpdateZoneHistoryLine();
}

void frmMain::UpdateZoneHistoryLine() {
    QString line;
    if (exactOffset_) {
        line = QStringLiteral("Exact offset from the %1: %2 is used; no zone of the list has it")
                   .arg(exactOffsetFromFile_ ? QStringLiteral("reading file")
                                             : QStringLiteral("time-zone history"),
                        QString::fromStdString(places::UtcOffsetText(*exactOffset_)));
    } else if (const places::Place* place = ChosenPlace()) {
        const BirthDetails details = DetailsFromWindow();
        const places::LocalClock clock = ClockOfWindow(details);
        const int row = cboTimeZone->currentIndex();
        if (const auto proposal = places::ProposeZone(place->TimeZone, clock);
            proposal && row >= 0) {
            line = QString::fromStdString(
                places::WindowZoneNote(place->Name, clock, *proposal, row, chkDST->isChecked()));
        }
    }
    lblZoneHistory->setText(line);
    lblZoneHistory->setAccessibleDescription(line);
}

}  // namespace tarabead
