#pragma once

#include <QIcon>

namespace kevo::about {

// The program's icon, drawn at 16 to 256 pixels; every window of the program carries it.
QIcon programIcon();

} // namespace kevo::about
