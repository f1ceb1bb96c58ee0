#pragma once

#include <QIcon>

namespace kevo::dbctrls {

enum class Indicator { Current, Editing, Inserting };

// The small pictures the data controls draw for themselves: the grid's row indicator and the
// navigator's buttons (given by the navigator's button index, first to refresh).
QIcon indicatorGlyph(Indicator indicator);
QIcon navigatorGlyph(int button);

} // namespace kevo::dbctrls
