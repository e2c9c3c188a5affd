// The main window: the birth details form, its key filters and checks, the place chosen from
// the atlas, the reading request, and opening reading files.
#include "shell/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/UniversalMoment.h"
#include "chart/modVedicEphemeris.h"
#include "core/Version.h"
#include "desktop/DialogService.h"
#include "desktop/LinkLabel.h"
#include "desktop/NamedLists.h"
#include "desktop/WebPages.h"
#include "desktop/WebSearch.h"
#include "desktop/WindowConventions.h"
#include "desktop/modHelp.h"
#include "help/frmAbout.h"
#include "places/ZoneNotes.h"
#include "reports/ReportBuilders.h"
#include "result/ReadingDocument.h"
#include "result/RecentReadingsMenu.h"
#include "result/core/ReadingFileReader.h"
#include "result/frmTarabeadResult.h"
#include "shell/PlacePopup.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmMain::frmMain(QWidget* parent) : help::HelpMenuWindow(parent) {
    help::NameListsForScreenReaders();
    setupUi(this);
    setWindowTitle(
        QString::fromLatin1(WindowTitle.data(), static_cast<qsizetype>(WindowTitle.size())));
    optLat = {optLat_0, optLat_1};
    optLong = {optLong_0, optLong_1};

    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    if (headingFont.pointSizeF() > 0) headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    lblHeading->setFont(headingFont);

    InstallKeyFilters();

    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(mnuCalculate, &QAction::triggered, this, &frmMain::mnuCalculate_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    ConnectHelpMenu(Label8);

    // The desktop's standard keys for the commands this window has.
    mnuExit->setShortcuts(
        help::StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // File > Open... does what "Open Previously Saved Reading" does.
    mnuOpen->setShortcuts(QKeySequence::Open);
    connect(mnuOpen, &QAction::triggered, this, &frmMain::cmdOpen_Click);
    // File > Open Recent, under Open..., read from the settings store each time File opens.
    mnuOpenRecent = new result::RecentReadingsMenu(this);
    const QList<QAction*> fileItems = mnuFile->actions();
    mnuFile->insertMenu(fileItems.value(fileItems.indexOf(mnuOpen) + 1), mnuOpenRecent);
    connect(mnuFile, &QMenu::aboutToShow, mnuOpenRecent, &result::RecentReadingsMenu::Refresh);
    connect(mnuOpenRecent, &result::RecentReadingsMenu::ReadingChosen, this,
            &frmMain::OpenRecentReading);
    help::PressButtonsWithEnter(*this);

    // On a small or highly scaled screen only the form scrolls (the scroll area of the design);
    // the two commands and the home-page link stay in sight below it. Focus moving onto a hidden
    // control of the form, from within it or from below it, scrolls the whole control into view.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        QWidget* form = scrollArea->widget();
        if (now == nullptr || !form->isAncestorOf(now)) return;
        const QRect where(now->mapTo(form, QPoint(0, 0)), now->size());
        scrollArea->ensureVisible(where.center().x(), where.center().y(), where.width() / 2 + 1,
                                  where.height() / 2 + 1);
    });

    Form_Load();
    ApplyFontDependentSizes();

    // The Universal Time line follows every field the birth moment depends on.
    for (QComboBox* list : {cboDate, cboMonth, cboYear, cboHour, cboMinute, cboTimeZone}) {
        connect(list, &QComboBox::currentIndexChanged, this, &frmMain::UpdateUniversalTime);
    }
    for (QLineEdit* box : {txtLonDeg, txtLonMin}) {
        connect(box, &QLineEdit::textChanged, this, &frmMain::UpdateUniversalTime);
    }
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(chkDST), static_cast<QAbstractButton*>(optLong_0),
          static_cast<QAbstractButton*>(optLong_1)}) {
        connect(button, &QAbstractButton::toggled, this, &frmMain::UpdateUniversalTime);
    }
    ApplyHintColours();

    // Places of the atlas under the City box. The index is built on a worker thread once the
    // window has first been painted (see event), so the first letters typed find it ready.
    placePopup = new PlacePopup(txtCity, this);
    connect(placePopup, &PlacePopup::Chosen, this, &frmMain::ChoosePlace);
    // The proposal follows the date and time while the chosen place stays; the line follows the
    // zone too.
    for (QComboBox* list : {cboDate, cboMonth, cboYear, cboHour, cboMinute}) {
        connect(list, &QComboBox::currentIndexChanged, this, &frmMain::ProposeChosenPlaceZone);
    }
    connect(cboTimeZone, &QComboBox::currentIndexChanged, this, &frmMain::UpdateZoneHistoryLine);
    // Only a choice made by the user, not one the proposal makes, sets an exact offset aside.
    connect(cboTimeZone, &QComboBox::activated, this, &frmMain::ZoneSetByHand);
    connect(chkDST, &QAbstractButton::clicked, this, &frmMain::ZoneSetByHand);
    connect(chkDST, &QAbstractButton::toggled, this, &frmMain::UpdateZoneHistoryLine);
    connect(txtCity, &QLineEdit::textChanged, this, &frmMain::UpdateZoneHistoryLine);
    // Room is kept for the lines under the zone list, so the controls below do not move when
    // they appear: one line for the Universal Time, two for each note.
    const int line = lblZoneHistory->fontMetrics().lineSpacing();
    lblUniversalTime->setMinimumHeight(line);
    lblZoneHint->setMinimumHeight(2 * line);
    lblZoneHistory->setMinimumHeight(2 * line);
    UpdateUniversalTime();
    UpdateZoneHistoryLine();
}

void frmMain::Form_Load() {
    for (int day = 1; day <= LastDay; ++day) cboDate->addItem(QString::number(day));
    for (std::string_view month : MonthNames) {
        cboMonth->addItem(QString::fromLatin1(month.data(), static_cast<qsizetype>(month.size())));
    }
    for (int year = FirstYear; year <= LastYear; ++year) cboYear->addItem(QString::number(year));
    for (int hour = 0; hour <= LastHour; ++hour) cboHour->addItem(QString::number(hour));
    for (int minute = 0; minute <= LastMinute; ++minute) {
        cboMinute->addItem(QString::number(minute));
    }
    modVedicPlanetPosition::LoadTimeZones();
    for (const std::string& zone : modVedicPlanetPosition::TimeZoneNames) {
        cboTimeZone->addItem(QString::fromStdString(zone));
    }
    for (QComboBox* list : {cboDate, cboMonth, cboYear, cboHour, cboMinute, cboTimeZone}) {
        list->setCurrentIndex(0);
    }
}

void frmMain::ApplyFontDependentSizes() {
    for (QLineEdit* box : {txtLatDeg, txtLatMin, txtLonDeg, txtLonMin}) {
        // The minimum size hint already holds the frame, the margins and one widest character.
        const int width = box->minimumSizeHint().width() +
                          box->fontMetrics().horizontalAdvance(QStringLiteral("000"));
        box->setFixedWidth(width);
    }
    // The two groups line their labels up as if they were one form.
    const std::initializer_list<QLabel*> labels = {lblName,     lblDate,     lblTime,
                                                   lblTimeZone, lblLatitude, lblLongitude,
                                                   lblCity,     lblState,    lblCountry};
    int labelWidth = 0;
    for (QLabel* label : labels) {
        label->setMinimumWidth(0);
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    }
    for (QLabel* label : labels) {
        label->setMinimumWidth(labelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmMain::ApplyHintColours() {
    const QPalette& window = palette();
    const QColor onWindow =
        help::HintColour(window.color(QPalette::WindowText), window.color(QPalette::Window));
    for (QLabel* hint : {lblTimeUnits, lblZoneHint}) {
        QPalette quiet = hint->palette();
        quiet.setColor(QPalette::WindowText, onWindow);
        hint->setPalette(quiet);
    }
    // The "deg" and "min" shown in the empty coordinate boxes.
    const QColor inBox =
        help::HintColour(window.color(QPalette::Text), window.color(QPalette::Base));
    for (QLineEdit* box : {txtLatDeg, txtLatMin, txtLonDeg, txtLonMin}) {
        QPalette quiet = box->palette();
        quiet.setColor(QPalette::PlaceholderText, inBox);
        box->setPalette(quiet);
    }
}

void frmMain::changeEvent(QEvent* event) {
    HelpMenuWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ApplyFontDependentSizes();
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        ApplyHintColours();
    }
}

QSize frmMain::ContentSize() const {
    // A scroll area asks for no more than a fixed multiple of the font whatever it holds, so the
    // form's own size stands in for it; the rest of the window (menu bar, commands, link) asks
    // what its items say. Wrapped text is measured at the width the window then has.
    QWidget* form = scrollArea->widget();
    const int frames = 2 * scrollArea->frameWidth();
    QLayout* main = centralWidget()->layout();
    const QMargins margins = main->contentsMargins();
    int inner = form->sizeHint().expandedTo(form->minimumSizeHint()).width() + frames;
    for (int i = 0; i < main->count(); ++i) {
        QLayoutItem* item = main->itemAt(i);
        if (item->widget() != scrollArea && !item->isEmpty())
            inner = std::max(inner, item->sizeHint().width());
    }
    int height = -main->spacing();
    for (int i = 0; i < main->count(); ++i) {
        QLayoutItem* item = main->itemAt(i);
        int itemHeight = 0;
        if (item->widget() == scrollArea) {
            const int formWidth = inner - frames;
            itemHeight = std::max(form->hasHeightForWidth() ? form->heightForWidth(formWidth)
                                                            : form->sizeHint().height(),
                                  form->minimumSizeHint().height()) +
                         frames;
        } else if (item->isEmpty()) {
            continue;
        } else {
            itemHeight =
                item->hasHeightForWidth() ? item->heightForWidth(inner) : item->sizeHint().height();
        }
        height += itemHeight + main->spacing();
    }
    return {
        inner + margins.left() + margins.right(),
        height + margins.top() + margins.bottom() + QMainWindow::menuBar()->sizeHint().height()};
}

void frmMain::FitToScreen(const QRect& available) {
    const QSize extra = help::FrameExtra(*this);
    const QSize room = available.size() - extra;
    // The two groups side by side, the short way to show everything; one above the other on a
    // screen too narrow for that, so that the form scrolls one way only.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Size changes not yet laid out (the coordinate boxes' widths, set as the window is polished)
    // reach every layout first, from the innermost group outwards.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layoutGroups->setDirection(QBoxLayout::LeftToRight);
    scrollArea->widget()->layout()->invalidate();
    QSize wanted = ContentSize();
    if (wanted.width() + (wanted.height() > room.height() ? bar : 0) > room.width()) {
        layoutGroups->setDirection(QBoxLayout::TopToBottom);
        scrollArea->widget()->layout()->invalidate();
        wanted = ContentSize();
    }
    QSize size = wanted.boundedTo(room);
    // A scroll bar takes room from the other direction.
    if (size.height() < wanted.height())
        size.setWidth(std::min(wanted.width() + bar, room.width()));
    if (size.width() < wanted.width())
        size.setHeight(std::min(wanted.height() + bar, room.height()));
    resize(size);
    const QRect frame =
        help::KeptInside(size + extra, isVisible() ? frameGeometry().topLeft() : pos(), available);
    move(frame.topLeft());
}

bool frmMain::event(QEvent* event) {
    const bool handled = HelpMenuWindow::event(event);
    if (event->type() == QEvent::Paint && !atlasRequested_) {
        atlasRequested_ = true;
        // Started after the first paint: on a machine with few cores the index would otherwise
        // take the processor from the window that is about to appear.
        QMetaObject::invokeMethod(
            this, [] { QThreadPool::globalInstance()->start([] { places::PrepareAtlas(); }); },
            Qt::QueuedConnection);
    }
    return handled;
}

void frmMain::showEvent(QShowEvent* event) {
    HelpMenuWindow::showEvent(event);
    if (fittedToScreen_) return;
    fittedToScreen_ = true;
    if (const QScreen* where = screen()) FitToScreen(where->availableGeometry());
}

frmMain::~frmMain() { disconnect(focusWatch_); }

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() { modHelp::EndApplication(); }

bool frmMain::ValidateInput() {
    BirthInput input;
    input.Name = txtName->text().toStdString();
    input.LatitudeDegrees = txtLatDeg->text().toStdString();
    input.LatitudeMinutes = txtLatMin->text().toStdString();
    input.LongitudeDegrees = txtLonDeg->text().toStdString();
    input.LongitudeMinutes = txtLonMin->text().toStdString();
    input.City = txtCity->text().toStdString();
    input.State = txtState->text().toStdString();
    input.Country = txtCountry->text().toStdString();
    input.North = optLat[0]->isChecked();
    input.South = optLat[1]->isChecked();
    input.East = optLong[0]->isChecked();
    input.West = optLong[1]->isChecked();
    input.DayIndex = cboDate->currentIndex();
    input.MonthIndex = cboMonth->currentIndex();
    input.Year = cboYear->currentText().toInt();

    const InputCheck check = CheckBirthInput(input);
    if (check.Problem == InputProblem::None) return true;

    ShowMessage(this, ToQString(check.Message),
                check.IsNotice ? MessageIcon::Information : MessageIcon::Critical);
    switch (check.Problem) {
        case InputProblem::NameMissing:
            txtName->setFocus();
            break;
        case InputProblem::LatitudeDegreesMissing:
            txtLatDeg->setFocus();
            break;
        case InputProblem::LatitudeMinutesMissing:
            txtLatMin->setFocus();
            break;
        case InputProblem::LongitudeDegreesMissing:
            txtLonDeg->setFocus();
            break;
        case InputProblem::LongitudeMinutesMissing:
            txtLonMin->setFocus();
            break;
        case InputProblem::CityMissing:
            txtCity->setFocus();
            break;
        case InputProblem::StateMissing:
            txtState->setFocus();
            break;
        case InputProblem::CountryMissing:
            txtCountry->setFocus();
            break;
        case InputProblem::LatitudeDirectionMissing:
            optLat[0]->setChecked(true);
            break;
        case InputProblem::LongitudeDirectionMissing:
            optLong[0]->setChecked(true);
            break;
        case InputProblem::ImpossibleDate:
        case InputProblem::None:
            break;
    }
    return false;
}

void frmMain::cmdCalculate_Click() {
    if (!ValidateInput()) return;
    RunReadingRequest();
}

void frmMain::RunReadingRequest() {
    modVedicPlanetPosition::LoadTimeZones();
    ShowReading(result::ReadingOfRequest(SavedBirthOfWindow()));
}

namespace {

// "Pune, Maharashtra, India": an atlas place as a reading file keeps it.
std::string AtlasPlaceText(const places::Place& place) {
    std::string text = place.Name;
    for (const std::string* part : {&place.State, &place.Country})
        if (!part->empty()) text += ", " + *part;
    return text;
}

// The place of AtlasPlaceText again: its name, state and country, and its zone. AtlasPlaceText
// of the result is text again.
places::Place PlaceOfText(const std::string& text, const std::string& timeZone) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(", ", from);
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    places::Place place;
    place.TimeZone = timeZone;
    if (parts.size() >= 2) {
        place.Country = parts.back();
        parts.pop_back();
    }
    if (parts.size() >= 2) {
        place.State = parts.back();
        parts.pop_back();
    }
    for (const std::string& part : parts) place.Name += (place.Name.empty() ? "" : ", ") + part;
    return place;
}

// Text from a file for a letters-only box: kept when the box takes it, else in plain letters.
QString LettersFor(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    if (TextAccepted(KeyFamily::Letters, view)) return text;
    return QString::fromStdString(places::FoldToLetters(utf8));
}

}  // namespace

result::SavedBirth frmMain::SavedBirthOfWindow() const {
    result::SavedBirth birth;
    birth.PersonName = txtName->text().toStdString();
    birth.BirthDetails = DetailsFromWindow();
    birth.ZoneRow = birth.BirthDetails.ExactOffset ? -1 : cboTimeZone->currentIndex();
    birth.City = txtCity->text().toStdString();
    birth.State = txtState->text().toStdString();
    birth.Country = txtCountry->text().toStdString();
    if (const places::Place* place = ChosenPlace()) {
        birth.AtlasPlace = AtlasPlaceText(*place);
        birth.TimeZone = place->TimeZone;
    }
    return birth;
}

void frmMain::ShowSavedBirth(const result::SavedBirth& birth) {
    // The place chosen before must not propose its zone for the file's date while it is set.
    chosenPlace_.reset();
    exactOffset_.reset();
    const BirthDetails& b = birth.BirthDetails;
    txtName->setText(LettersFor(birth.PersonName));
    cboDate->setCurrentIndex(b.Day - 1);
    cboMonth->setCurrentIndex(b.Month - 1);
    if (const int year = cboYear->findText(QString::number(b.Year)); year >= 0)
        cboYear->setCurrentIndex(year);
    cboHour->setCurrentIndex(b.Hour);
    cboMinute->setCurrentIndex(b.Minute);
    if (birth.ZoneRow >= 0) cboTimeZone->setCurrentIndex(birth.ZoneRow);
    chkDST->setChecked(b.DaylightSaving);
    txtLatDeg->setText(QString::number(b.LatitudeDegrees));
    txtLatMin->setText(QString::number(b.LatitudeMinutes));
    optLat[b.LatitudeSouth ? 1 : 0]->setChecked(true);
    txtLonDeg->setText(QString::number(b.LongitudeDegrees));
    txtLonMin->setText(QString::number(b.LongitudeMinutes));
    optLong[b.LongitudeEast ? 0 : 1]->setChecked(true);
    txtCity->setText(LettersFor(birth.City));
    txtState->setText(LettersFor(birth.State));
    txtCountry->setText(LettersFor(birth.Country));
    if (!birth.TimeZone.empty()) {
        chosenPlace_ =
            PlaceOfText(birth.AtlasPlace.empty() ? birth.City : birth.AtlasPlace, birth.TimeZone);
        chosenCity_ = txtCity->text();
    }
    if (b.ExactOffset) {
        exactOffset_ = b.ExactOffsetSeconds;
        exactOffsetFromFile_ = !chosenPlace_;
    }
    UpdateUniversalTime();
    UpdateZoneHistoryLine();
}

std::optional<std::pair<std::int16_t, std::int16_t>> frmMain::SelectedZoneOffset() const {
    const int row = cboTimeZone->currentIndex();
    if (row < 0 || row >= modVedicPlanetPosition::TimeZoneCount) return std::nullopt;
    return std::pair{modVedicPlanetPosition::TimeZoneHours[row],
                     modVedicPlanetPosition::TimeZoneMinutes[row]};
}

BirthDetails frmMain::DetailsFromWindow() const {
    auto number = [](const QString& text) { return static_cast<std::int16_t>(text.toShort()); };
    BirthDetails b;
    b.Month = static_cast<std::int16_t>(cboMonth->currentIndex() + 1);
    b.Day = number(cboDate->currentText());
    b.Year = number(cboYear->currentText());
    b.Hour = number(cboHour->currentText());
    b.Minute = number(cboMinute->currentText());
    if (exactOffset_) {
        b.ExactOffset = true;
        b.ExactOffsetSeconds = *exactOffset_;
    } else if (const auto zone = SelectedZoneOffset()) {
        modVedicPlanetPosition::ApplyZoneRow(b, zone->first, zone->second);
    }
    b.LongitudeDegrees = number(txtLonDeg->text());
    b.LongitudeMinutes = number(txtLonMin->text());
    b.LatitudeDegrees = number(txtLatDeg->text());
    b.LatitudeMinutes = number(txtLatMin->text());
    b.LongitudeEast = optLong[0]->isChecked();
    b.LatitudeSouth = optLat[1]->isChecked();
    // An exact offset holds the daylight-saving hour already.
    b.DaylightSaving = !exactOffset_ && chkDST->isChecked();
    return b;
}

void frmMain::UpdateUniversalTime() {
    // Shown once a longitude is typed: before that the fields are a fresh window's defaults, and
    // the zone cannot be held against the place.
    if (txtLonDeg->text().isEmpty()) {
        lblUniversalTime->clear();
        lblZoneHint->clear();
        return;
    }
    const BirthDetails details = DetailsFromWindow();
    lblUniversalTime->setText(QString::fromStdString(UniversalMomentText(details)));
    const std::string hint = ZoneDistanceNote(details);
    lblZoneHint->setText(QString::fromStdString(hint));
    lblZoneHint->setAccessibleDescription(lblZoneHint->text());
}

void frmMain::ShowReading(result::Reading reading) {
    frmTarabeadResult* result = frmTarabeadResult::Instance();
    result->SetReading(std::move(reading));
    connect(result, &frmTarabeadResult::BackRequested, this, &frmMain::ReturnFromReading,
            Qt::UniqueConnection);
    connect(result, &frmTarabeadResult::OpenRequested, this, &frmMain::cmdOpen_Click,
            Qt::UniqueConnection);
    connect(result, &frmTarabeadResult::OpenRecentRequested, this, &frmMain::OpenRecentReading,
            Qt::UniqueConnection);
    const std::string& name = result->ShownReading().NakshatraName;
    modNakshatraInformation::BuildNakshatraReport(*result, name);
    modTarabead::BuildRudrakshaReport(*result, name);
    result->FinishReports();
    if (isVisible()) {
        geometryBeforeReading_ = normalGeometry();
        maximizedBeforeReading_ = isMaximized();
    }
    result->ShowOver(*this);
    hide();
}

void frmMain::ReturnFromReading() {
    // A hidden window may be mapped again wherever the window manager likes; put it back.
    if (geometryBeforeReading_) {
        setGeometry(*geometryBeforeReading_);
        // Marks the position as chosen, not automatic, even when it has not changed: a window
        // manager then maps the window where it was instead of placing it anew.
        if (QWindow* handle = windowHandle()) handle->setGeometry(*geometryBeforeReading_);
    }
    if (maximizedBeforeReading_)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

void frmMain::mnuCalculate_Click() { cmdCalculate_Click(); }

void frmMain::Command1_Click() {
    const std::pair<QLineEdit*, const char*> required[] = {
        {txtCity, "Please Enter City"},
        {txtState, "Please Enter State"},
        {txtCountry, "Please Enter Country"},
    };
    for (const auto& [box, message] : required) {
        if (box->text().isEmpty()) {
            ShowMessage(this, QString::fromLatin1(message), MessageIcon::Critical);
            box->setFocus();
            return;
        }
    }
    const QString searchText = txtCity->text() + QLatin1Char(' ') + txtState->text() +
                               QLatin1Char(' ') + txtCountry->text() +
                               QStringLiteral(" Latitude Longitude");
    WebSearch(searchText);
}

void frmMain::cmdOpen_Click() {
    FileDialogRequest request;
    request.Title = QStringLiteral("Select the source file");
    request.NameFilter = QStringLiteral("Tarabead (*.tbx)");
    request.DefaultSuffix = QStringLiteral("tbx");
    // Open is also chosen in the result window, while this window is hidden.
    QWidget* owner = this;
    if (frmTarabeadResult* shown = frmTarabeadResult::Loaded(); shown && shown->isVisible())
        owner = shown;
    const QString path = Dialogs().ChooseFile(owner, FileDialogKind::Open, request);
    if (path.isEmpty()) return;
    OpenReadingFile(path);
}

bool frmMain::OpenReadingFile(const QString& path) {
    frmTarabeadResult* shown = frmTarabeadResult::Loaded();
    QWidget* messageOwner = shown && shown->isVisible() ? static_cast<QWidget*>(shown) : this;
    // Judged without blocking: a named pipe or a device under a reading's name is refused at
    // once instead of keeping the window waiting.
    result::ReadingFileContent content =
        result::ReadReadingFile(QFile::encodeName(path).toStdString());
    if (content.Refused()) {
        QString text = QStringLiteral("Please Check The File.");
        if (content.NotAFile) {
            text +=
                QStringLiteral("\n%1 %2.")
                    .arg(QDir::toNativeSeparators(path), QString::fromStdString(content.Problem));
        }
        ShowMessage(messageOwner, text, MessageIcon::Critical);
        return false;
    }
    // A reading already on screen gives way to this one; each reading starts on a fresh window.
    if (shown) shown->DiscardForNextReading();
    // A file that keeps the birth details reads as the request it came from, and Back finds
    // the details in the fields, ready to be changed and read again.
    if (content.Birth) ShowSavedBirth(*content.Birth);
    ShowReading(result::ReadingOfFile(std::move(content.NakshatraName), std::move(content.Birth),
                                      path.toStdString()));
    if (const frmTarabeadResult* opened = frmTarabeadResult::Loaded())
        result::RememberRecentReading(path, opened->ShownReading());
    return true;
}

void frmMain::OpenRecentReading(const QString& path) {
    // A file moved or deleted since it was listed leaves the list with a word on why.
    if (!QFileInfo::exists(path)) {
        result::ForgetRecentReading(path);
        frmTarabeadResult* shown = frmTarabeadResult::Loaded();
        ShowMessage(shown && shown->isVisible() ? static_cast<QWidget*>(shown) : this,
                    QStringLiteral("%1 is no longer there, so it has been taken off the list of "
                                   "recent readings.")
                        .arg(QDir::toNativeSeparators(path)),
                    MessageIcon::Information);
        return;
    }
    OpenReadingFile(path);
}

void frmMain::ShowHandedOverReading(const QString& path) {
    // A box open on screen runs its own event loop, which delivers hand-overs too; the window
    // that owns the box must outlive it, so the reading waits until the box is closed.
    WhenNoModalBoxOpen(this, [this, path] {
        OpenReadingFile(path);
        QWidget* front = this;
        if (frmTarabeadResult* shown = frmTarabeadResult::Loaded(); shown && shown->isVisible())
            front = shown;
        if (front->isMinimized()) front->showNormal();
        front->raise();
        front->activateWindow();
    });
}

void frmMain::mnuExit_Click() { close(); }

}  // namespace tarabead
