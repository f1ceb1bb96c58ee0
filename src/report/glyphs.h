#pragma once

#include <QIcon>

namespace kevo::report {

enum class Glyph {
    ZoomPage,
    Zoom100,
    ZoomWidth,
    ZoomIn,
    ZoomOut,
    FirstPage,
    PriorPage,
    NextPage,
    LastPage,
    PrinterSetup,
    Print,
    Save,
    Open,
    Pdf,
    Close,
};

// The preview's toolbar pictures, drawn rather than read from a theme, so every desktop
// shows the same.
QIcon glyph(Glyph which);

} // namespace kevo::report
