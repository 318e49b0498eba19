#pragma once

#include <string>
#include <string_view>

namespace tide {

// Text for HTML, in an element or a quoted attribute: & < > " ' escaped.
std::string EscapeHtml(std::string_view text);

}  // namespace tide
