#pragma once

class QApplication;

namespace kevo::app {

// Names the application and chooses the built-in Turkish interface's formats and Qt's own
// texts (standard buttons, file and print dialogs) in Turkish.
void setUpApplication();

// Creates the main window, the data module (whose start-up shows the start-up screen) and every
// other window, in their fixed order; none of them is shown. False when there is no main window.
bool createWindows();

// The whole start-up: the two steps above, then the message loop until the main window has
// closed. Gives the process's exit code.
int runApplication(QApplication &app);

} // namespace kevo::app
