#pragma once

#include <QCoreApplication>
#include <QString>

// Short helpers for the page tables of the main window.
namespace kevo::main::pagetext {

// A text of the pages, in the current interface language.
inline QString t(const char *text)
{
    return QCoreApplication::translate("kevo::main::TfrmMain", text);
}

// A component or field name as the tables write it.
inline QString n(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace kevo::main::pagetext
