/*
 * Finds the picture format by lower-casing the file name's extension and looking it up in a small
 * table, whose entries must therefore be lower case.
 */
#include "graph/graph_format.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tide {
namespace {

struct Extension {
  std::string_view text;
  GraphFormat format;
};

constexpr std::array<Extension, 3> Extensions{{
    {".svg", GraphFormat::Svg},
    {".png", GraphFormat::Png},
    {".pdf", GraphFormat::Pdf},
}};

}  // namespace

std::optional<GraphFormat> GraphFormatOf(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  // "out.d/graph" has its dot in a directory, and "plots/.svg" and ".svg" have nothing before it;
  // none of these counts as an extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
      dot == slash + 1 || dot == 0)
    return std::nullopt;
  std::string extension(fileName.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Extension& e : Extensions)
    if (extension == e.text) return e.format;
  return std::nullopt;
}

}  // namespace tide
