#pragma once

#include <memory>

namespace kevo::data {
class TVeriMod;
}
namespace kevo::report {
class Report;
}

namespace kevo::demo {

// A representative report over the office's data module, for the demo window and the
// benchmarks: every order as a framed block with its assignments and files.
std::unique_ptr<report::Report> makeOrderReport(data::TVeriMod &module);

} // namespace kevo::demo
