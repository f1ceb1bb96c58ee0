#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace kevo::platform {
class ChmLibrary;
}

namespace kevo::help {

class THelpWindow;

// Commands of the viewer's entry point.
constexpr unsigned HH_DISPLAY_TOPIC = 0x0000; // open the file at its default topic
constexpr unsigned HH_CLOSE_ALL = 0x0012;     // close every help window

// The viewer's entry point: opens or closes help windows. `caller` owns nothing (the windows
// have no owner); `data` is not used by these commands. Gives the window shown, if any.
using HtmlHelpProc = QWidget *(*)(QWidget *caller, const QString &file, unsigned command, quintptr data);

// Null while no viewer is loaded: the help command then says that there is no help.
extern HtmlHelpProc HtmlHelp;

// The CHM reading library that the viewer needs, where the system's dynamic linker finds it;
// empty when it finds none.
QString FindHelpViewerPath();
// Loads the viewer library (once) and resolves its entry points by name; without the library,
// or when one it needs is missing, HtmlHelp stays null.
void LoadHelpViewer();
// Closes every help window and releases the library; HtmlHelp becomes null.
void UnloadHelpViewer();

const platform::ChmLibrary &helpViewerLibrary();
// The help windows open now.
QList<THelpWindow *> helpWindows();

} // namespace kevo::help
