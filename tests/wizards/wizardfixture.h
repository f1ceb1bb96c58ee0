#pragma once

#include "mainwindowfixture.h"
#include "wizards/wizardframe.h"

#include <QHash>

#include <functional>
#include <memory>

namespace kevo::test {

// The main window over its small office database (see MainWindowFixture) with the five wizards
// created and launched as the program does. The file-open dialog answers `chosenFile` ("" is
// a cancelled dialog). Helpers drive a wizard shown without its modal loop, as a user does.
class WizardFixture {
public:
    WizardFixture();
    ~WizardFixture();

    MainWindowFixture &main() { return *m_main; }
    data::TVeriMod &module() { return m_main->module(); }
    QStringList &messages() { return m_main->messages; }

    QString chosenFile;
    int dialogsOpened = 0;

    // Launch steps without the modal loop: the introduction page, shown and active.
    void start(wizards::WizardFrame *wizard);
    void activate(QWidget *window);
    void next(wizards::WizardFrame *wizard);
    void back(wizards::WizardFrame *wizard);
    // Replaces the text of a bound edit as the user does ("" clears it); the focus stays there.
    void type(wizards::WizardFrame *wizard, const QString &control, const QString &text);
    // Picks the first entry showing `text` in a lookup box.
    void choose(wizards::WizardFrame *wizard, const QString &control, const QString &text);
    // Moves the focus on from the focused control with Tab.
    void tab(wizards::WizardFrame *wizard);
    QString focusName() const;

    int count(const QString &table);
    QVariant scalar(const QString &sql) { return m_main->scalar(sql); }

private:
    std::unique_ptr<MainWindowFixture> m_main;
};

// Types `text` key by key into `widget`, letters beyond ASCII included.
void typeKeys(QWidget *widget, const QString &text);

// A number as the user types it in the current locale.
QString num(const char *text);

// Acts in the next modal window once it shows (gives up after a while).
void whenModal(const std::function<void(QWidget *)> &act, int tries = 300);

} // namespace kevo::test
