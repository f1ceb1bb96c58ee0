#pragma once

#include <QString>

// Short helpers for the page tables of the main window.
namespace kevo::main::pagetext {

// A component or field name as the tables write it.
inline QString n(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace kevo::main::pagetext
