#pragma once

class QApplication;

namespace kevo::app {

// Creates the data module and every window in their fixed order, runs the message loop
// until the main window has closed, and gives the process's exit code.
int runApplication(QApplication &app);

} // namespace kevo::app
