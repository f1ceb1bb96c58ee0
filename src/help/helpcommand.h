#pragma once

#include <QStringList>

class QWidget;

namespace kevo::help {

// The help command (Ctrl+H): opens the help file of the interface language (YardimDosyasi) at
// its default topic, or, when there is no viewer or it fails, says so in a "Dikkat!" box
// owned by `owner`.
void YardimExecute(QWidget *owner);

// Closes every help window the program opened; nothing happens without a viewer.
void CloseHelpWindows();

// What the help support does when the program starts, before anything else: load the viewer,
// fix the help environment of the command line `arguments` (argument 0 first) and write the
// diagnostic dump's header.
void startHelp(const QStringList &arguments);
// ... and when it ends: release the viewer.
void endHelp();

} // namespace kevo::help
