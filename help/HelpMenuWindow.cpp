/*
 * Wires a main window's shared Help menu to the program's web pages and its About box.
 * ConnectHelpMenu finds each action by object name and connects it to a slot, skipping any action
 * the form lacks. Every slot only forwards to modHelp or ShowAbout, so the menu and the home-page
 * link open the same pages.
 */
#include "help/HelpMenuWindow.h"

#include <QAction>
#include <QLabel>

#include "desktop/LinkLabel.h"
#include "desktop/modHelp.h"
#include "help/frmAbout.h"

namespace tarabead::help {

void HelpMenuWindow::ConnectHelpMenu(QLabel* homePageLink) {
    // Object names paired with member slots; adding a Help item needs one row here.
    const std::pair<const char*, void (HelpMenuWindow::*)()> items[] = {
        {"mnuOnline", &HelpMenuWindow::mnuOnline_Click},
        {"mnuVisit", &HelpMenuWindow::mnuVisit_Click},
        {"mnuUpdate", &HelpMenuWindow::mnuUpdate_Click},
        {"mnuAbout", &HelpMenuWindow::mnuAbout_Click},
        {"mnuDonate", &HelpMenuWindow::mnuDonate_Click},
    };
    for (const auto& [name, slot] : items) {
        // findChild searches all descendants; a name with no action is left unconnected.
        if (auto* action = findChild<QAction*>(QLatin1String(name))) {
            connect(action, &QAction::triggered, this, slot);
        }
    }
    // F1, the desktop's key for a program's help.
    if (auto* online = findChild<QAction*>(QStringLiteral("mnuOnline")))
        online->setShortcuts(QKeySequence::HelpContents);
    // Without a link label only the menu is wired.
    if (homePageLink != nullptr) {
        connect(homePageLink, &QLabel::linkActivated, this, &HelpMenuWindow::mnuVisit_Click);
        SelectLinkOnTabFocus(homePageLink);
    }
}

void HelpMenuWindow::mnuOnline_Click() { modHelp::OpenHelpPage(); }
void HelpMenuWindow::mnuVisit_Click() { modHelp::OpenHomePage(); }
void HelpMenuWindow::mnuUpdate_Click() { modHelp::OpenDownloadPage(); }
// This window becomes the box's parent and owner.
void HelpMenuWindow::mnuAbout_Click() { tarabead::ShowAbout(this); }
void HelpMenuWindow::mnuDonate_Click() { modHelp::OpenDonatePage(); }

}  // namespace tarabead::help
