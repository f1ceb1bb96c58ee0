#pragma once

class QApplication;

namespace kevo::main {
class TfrmMain;
}

namespace kevo::app {

// Names the application and chooses the built-in Turkish interface's formats and Qt's own
// texts (standard buttons, file and print dialogs) in Turkish.
void setUpApplication();

// Makes the window's two language commands ("English", "Türkçe") switch the interface's
// language: the language module, Qt's own texts and every window.
void connectLanguageCommands(main::TfrmMain &window);

// Creates the main window, the data module (whose start-up shows the start-up screen) and every
// other window, in their fixed order; none of them is shown. False when there is no main window.
bool createWindows();

// The whole start-up: the two steps above, then the message loop until the main window has
// closed. Gives the process's exit code.
int runApplication(QApplication &app);

} // namespace kevo::app
