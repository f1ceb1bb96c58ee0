#pragma once

#include "report/prepared.h"

#include <vector>

namespace kevo::report {

class Measurer;

// Lays the text of a memo out in lines `width` mm wide, word-wrapped (a word longer than a line
// is broken where the line ends): HTML formatted, RTF as its plain text, anything else as it
// is, line breaks and spaces kept. The lines become text operations in `out`, placed from
// (x, y); returns the height they take, in mm.
float layOutRichText(const QString &text, quint16 baseFont, float width, float x, float y, Measurer &measurer,
                     PreparedBuilder &builder, std::vector<Op> &out);

} // namespace kevo::report
