#pragma once

#include <QString>

namespace kevo::data {

// What the data module needs of the main window. The main window implements it and
// registers itself, so the data module never knows a window class.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Makes the named control the window's active control. A window may pass over a control
    // that cannot take the focus (its page is not showing, or it is disabled); a failure it
    // throws drops the new record.
    virtual void focusControl(const QString &name) = 0;
    virtual bool isControlChecked(const QString &name) const = 0;
    virtual void setControlCaption(const QString &name, const QString &caption) = 0;
    virtual void setControlEnabled(const QString &name, bool enabled) = 0;
    // The simple text of the status bar.
    virtual void setStatusText(const QString &text) = 0;
    // Runs one of the window's commands by name (the interface-language commands).
    virtual void executeAction(const QString &name) = 0;
    // A message box owned by the window, captioned "Dikkat!", with an OK button.
    virtual void showAttention(const QString &text) = 0;
};

} // namespace kevo::data
