// Any bytes as subordinates.csv (subordinate stations of the references, with their differences)
// beside a few reference stations: the whole read reads or refuses in one line naming the file, and
// the look-up by id agrees with it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_companion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::CheckCompanion(tide::SubordinatesFileName,
                             std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
