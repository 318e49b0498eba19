// The station list reader on arbitrary bytes, and the item reader's text and
// number items in any order. A list always shows, one item per row, and the
// reader always reaches the end of its bytes.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/output_channel.hpp"
#include "console/screen.hpp"
#include "fuzz_check.hpp"
#include "fuzz_temp_folder.hpp"
#include "station/item_reader.hpp"
#include "station/station_list.hpp"

namespace {

using tide::fuzz::Check;

void CheckScreen(const tide::Screen& screen) {
  Check(screen.CursorRow() >= 1 && screen.CursorRow() <= tide::ScreenRows, "cursor row");
  Check(screen.CursorColumn() >= 1 && screen.CursorColumn() <= tide::ScreenColumns,
        "cursor column");
}

// The low bits of the first byte pick text or number for each item in turn.
void ReadMixedItems(std::uint8_t pattern, std::string bytes) {
  const std::size_t size = bytes.size();
  tide::ItemReader reader(std::move(bytes));
  std::size_t items = 0;
  while (!reader.AtEnd()) {
    Check(++items <= size + 1, "every item takes at least one byte");
    if ((pattern >> (items % 8)) & 1U) {
      const tide::TextItem item = reader.ReadText();
      Check(item.text.size() <= tide::MaximumTextItemLength, "text item cut to 255");
      if (item.pastEnd) break;
      // A cut at 255 characters may end on a blank that stood inside the text.
      if (!item.quoted && !item.cut && !item.text.empty()) {
        Check(item.text.back() != ' ', "trailing blanks");
      }
    } else {
      const tide::NumberItem item = reader.ReadNumber();
      if (item.status == tide::NumberStatus::PastEnd) break;
      if (item.status == tide::NumberStatus::Read) Check(std::isfinite(item.value), "finite");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // The list is read from the current folder under its fixed name.
  Check(::chdir(tide::fuzz::ScratchFolder().c_str()) == 0, "cannot enter the scratch folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tide::fuzz::WriteFile(tide::StationListFileName, bytes);

  tide::Screen screen;
  tide::OutputChannel out{screen};
  for (const std::string& row : tide::ReadStationList()) {
    out.Text(row);
    out.LineEnd();
  }
  CheckScreen(screen);

  ReadMixedItems(size > 0 ? data[0] : 0, bytes);
  return 0;
}
