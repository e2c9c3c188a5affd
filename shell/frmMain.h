// The main window: the user types the birth details here and asks for a reading.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/BirthDetails.h"
#include "core/InputRules.h"
#include "help/HelpMenuWindow.h"
#include "places/Atlas.h"
#include "result/ReadingDocument.h"
#include "result/RecentReadingsMenu.h"
#include "result/core/Reading.h"
#include "result/core/SavedBirth.h"
#include "ui_frmMain.h"

class QLineEdit;
class QRadioButton;
class QScrollArea;

namespace tarabead {

class PlacePopup;

/// The controls are public members named as in the form (txtName, cboDate, ...), like the
/// object names tests and accessibility tools find them by. The option-button pairs are also
/// reachable as arrays: optLat[0] "North", optLat[1] "South", optLong[0] "East", optLong[1]
/// "West".
class frmMain : public help::HelpMenuWindow, public Ui::frmMain {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    std::array<QRadioButton*, 2> optLat{};
    std::array<QRadioButton*, 2> optLong{};
    /// The list of atlas places under txtCity.
    PlacePopup* placePopup = nullptr;

    /// Fills City, State, Country, the coordinates and the zone row and daylight-saving box from
    /// a place of the atlas, the zone as the time-zone history gives it at the typed date and time.
    void ChoosePlace(const places::Place& place);

    /// Checks the input in a fixed order; on the first problem shows its message, moves the
    /// focus or fixes the option buttons as that problem needs, and returns false.
    bool ValidateInput();

    /// Key filters of the eight text boxes: keyAscii is the typed character's code; setting it
    /// to 0 discards the keystroke.
    void txtName_KeyPress(int& keyAscii);
    void txtCity_KeyPress(int& keyAscii);
    void txtState_KeyPress(int& keyAscii);
    void txtCountry_KeyPress(int& keyAscii);
    void txtLatDeg_KeyPress(int& keyAscii);
    void txtLatMin_KeyPress(int& keyAscii);
    void txtLonDeg_KeyPress(int& keyAscii);
    void txtLonMin_KeyPress(int& keyAscii);

    /// Opens the reading file at path, as File > Open does after its dialog: shows the reading,
    /// or says "Please Check The File." when path is not a reading. True when shown.
    bool OpenReadingFile(const QString& path);
    /// A reading file handed over by a later start: replaces any reading on screen, and the
    /// window that shows the outcome comes to the front.
    void ShowHandedOverReading(const QString& path);
    /// Opens a reading chosen from File > Open Recent as OpenReadingFile does; a file that has
    /// gone is taken off the list with a note saying so.
    void OpenRecentReading(const QString& path);

    /// File > Open Recent.
    result::RecentReadingsMenu* mnuOpenRecent = nullptr;

    /// Sizes the window for a screen whose available area is available: as big as its content
    /// asks, but never beyond the screen. The two groups stand side by side, or one above the
    /// other when the screen is too narrow for that; what still does not fit scrolls, the form
    /// only: the commands and the link below it stay in sight.
    void FitToScreen(const QRect& available);
    /// The client size at which everything shows without scrolling.
    QSize ContentSize() const;

  public slots:
    void cmdCalculate_Click();
    void mnuCalculate_Click();
    void Command1_Click();
    void cmdOpen_Click();
    void mnuExit_Click();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Load();
    void Form_Unload();

    /// The reading itself, once the input has passed ValidateInput.
    void RunReadingRequest();
    /// Hands the reading to the result window, writes both reports of its NakshatraName there
    /// under the lines that say whose reading it is, shows it and hides this window.
    void ShowReading(result::Reading reading);
    /// The birth details as the window holds them now, for a reading file: the details of
    /// DetailsFromWindow, the zone row (none with an exact offset), the texts, and the atlas
    /// place and its IANA zone while the place chosen from the list stands.
    result::SavedBirth SavedBirthOfWindow() const;
    /// Fills the fields from the birth details of a reading file, so that Back shows them and a
    /// new request reads them again; an exact offset the file used stays in use.
    void ShowSavedBirth(const result::SavedBirth& birth);
    /// Back from the result window: this window returns where it was.
    void ReturnFromReading();
    /// The birth details as the window's controls give them now (numbers as typed, 0 for an
    /// empty box), the zone magnitudes from the selected row.
    BirthDetails DetailsFromWindow() const;
    /// Signed hours and minutes of the selected zone row, as the zone table holds them (filled
    /// by LoadTimeZones); nothing when no row is selected.
    std::optional<std::pair<std::int16_t, std::int16_t>> SelectedZoneOffset() const;
    /// Refreshes the Universal Time line and the note on a zone far from the longitude.
    void UpdateUniversalTime();
    /// The chosen place while txtCity still holds its name; nothing once the user changed it.
    const places::Place* ChosenPlace() const;
    /// Puts the zone row and box the time-zone history gives for the chosen place at the typed
    /// date and time (when one row has that offset).
    void ProposeChosenPlaceZone();
    /// Refreshes the line on what the time-zone history says against the zone chosen.
    void UpdateZoneHistoryLine();
    /// A zone row or the daylight-saving box picked by hand: an exact offset gives way to it.
    void ZoneSetByHand();

    /// Puts the key filter and a validator of its kind on each of the eight text boxes.
    void InstallKeyFilters();
    void LetterKeyPress(QLineEdit* box, int& keyAscii);
    void DigitKeyPress(QLineEdit* box, int& keyAscii);
    /// Runs the key filter of box; false when box is not one of the eight text boxes.
    bool DispatchKeyPress(QLineEdit* box, int& keyAscii);
    /// Tells the user why text that did not come through the key filter (pasted, dropped or
    /// composed) was not taken.
    void RefuseInsertedText(QLineEdit* box, KeyFamily family);
    /// Sizes that follow the font: the coordinate boxes are as wide as their three digits.
    void ApplyFontDependentSizes();
    /// Hints and notes in a quieter colour that still reads at the contrast every text keeps.
    void ApplyHintColours();

    std::optional<places::Place> chosenPlace_;
    QString chosenCity_;  ///< txtCity's text right after the choice
    /// The clock's exact offset from Universal Time, seconds east, used in place of the zone row
    /// and the daylight-saving box: the time-zone history's offset at the chosen place when no
    /// row has it, or the offset a reading file used. Nothing once a row is picked by hand.
    std::optional<int> exactOffset_;
    bool exactOffsetFromFile_ = false;  ///< exactOffset_ came from a file without an atlas place
    /// Where this window was when a reading replaced it, and whether it was maximized.
    std::optional<QRect> geometryBeforeReading_;
    bool maximizedBeforeReading_ = false;
    bool fittedToScreen_ = false;
    bool atlasRequested_ = false;  ///< the atlas's index was asked for after the first paint
    /// The application-wide focus watch that scrolls the form; ended before the form's controls
    /// are destroyed, as their destruction moves the focus.
    QMetaObject::Connection focusWatch_;
};

}  // namespace tarabead
