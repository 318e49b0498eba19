/*
 * Appends drawn bytes to a string held by address, so the string must outlive the record.
 */
#include "drawing_calls/drawing_calls.hpp"

namespace tide {

namespace {

void AppendToString(void* closure, const char* data, std::size_t size) {
  static_cast<std::string*>(closure)->append(data, size);
}

}  // namespace

DrawnBytes AppendTo(std::string& text) {
  return DrawnBytes{&text, AppendToString};
}

}  // namespace tide
