// The About box.
#include "help/frmAbout.h"

#include <QEvent>
#include <utility>

#include "core/Version.h"
#include "desktop/AppIcon.h"
#include "desktop/DialogService.h"
#include "desktop/LinkLabel.h"
#include "desktop/modHelp.h"
#include "reports/ReadingNotice.h"

namespace tarabead {

namespace {

// The pixmap is requested at the device pixel ratio, so on a screen scaled 2x a 64 logical-pixel
// icon is drawn from 128 pixels.
constexpr int IconSize = 64;  // logical pixels

// Empty by default; once SetAboutBoxRunner sets it, ShowAbout hands the box to it instead of
// running exec.
AboutBoxRunner& CustomRunner() {
    static AboutBoxRunner runner;
    return runner;
}

}  // namespace

// setupUi must run first, since every label and button used below exists only after it.
frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowTitle(
        QString::fromLatin1(WindowTitle.data(), static_cast<qsizetype>(WindowTitle.size())));
    // The title label repeats the window title just set.
    lblTitle->setText(windowTitle());
    // Removes the context-help button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The same words as at the foot of every printed reading.
    lblNotice->setText(QString::fromUtf8(reports::TraditionNotice.data(),
                                         static_cast<qsizetype>(reports::TraditionNotice.size())));

    lblIcon->setFixedSize(IconSize, IconSize);
    lblIcon->setPixmap(
        help::ApplicationIcon().pixmap(QSize(IconSize, IconSize), devicePixelRatioF()));

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &QLabel::linkActivated, this, &frmAbout::lblHomePage_Click);
    help::SelectLinkOnTabFocus(lblHomePage);

    // Called here and again on every FontChange, so the sizes follow a changed font.
    ApplyFontDependentSizes();
    cmdOK->setFocus();  // Enter closes the box at once; Tab reaches the link
}

void frmAbout::ApplyFontDependentSizes() {
    QFont titleFont = font();
    titleFont.setBold(true);
    // pointSizeF is -1 for a font sized in pixels, and then the scaling is skipped; a 9 point font
    // becomes 12.6 points.
    if (titleFont.pointSizeF() > 0) titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblTitle->setFont(titleFont);
    // About 55 characters a line reads comfortably.
    const int textWidth = fontMetrics().averageCharWidth() * 55;
    lblDescription->setFixedWidth(textWidth);
    lblPrivacy->setFixedWidth(textWidth);
    lblCredits->setFixedWidth(textWidth);
    lblNotice->setFixedWidth(textWidth);
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The base class handles the change first, so font() and fontMetrics() already give the new
    // font.
    if (event->type() == QEvent::FontChange) ApplyFontDependentSizes();
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::lblHomePage_Click() { modHelp::OpenHomePage(); }

// The box lives on the stack; exec blocks until it closes, and a custom runner receives the same
// box.
void ShowAbout(QWidget* parent) {
    frmAbout box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    const ModalBoxScope open;  // parent must outlive the box
    if (CustomRunner()) {
        CustomRunner()(box);
    } else {
        box.exec();
    }
}

// Returns the runner it replaces, so a test can put it back afterwards.
AboutBoxRunner SetAboutBoxRunner(AboutBoxRunner runner) {
    return std::exchange(CustomRunner(), std::move(runner));
}

}  // namespace tarabead
