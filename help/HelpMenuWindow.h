// The Help menu both main windows share: Online Help, the home page, updates, About and the
// donation page, and the "visit the home page" link under the window's controls.
#pragma once

#include <QMainWindow>

class QLabel;

namespace tarabead::help {

/// A main window with the program's Help menu. A form derived from it calls ConnectHelpMenu()
/// once its controls exist; the actions are found by their object names (mnuOnline, mnuVisit,
/// mnuUpdate, mnuAbout, mnuDonate).
class HelpMenuWindow : public QMainWindow {
    Q_OBJECT

  public:
    using QMainWindow::QMainWindow;

  public slots:
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();

  protected:
    /// Connects the Help menu's actions and homePageLink (a label with a link) to the slots
    /// above; the link also takes the keyboard focus by Tab.
    void ConnectHelpMenu(QLabel* homePageLink);
};

}  // namespace tarabead::help
