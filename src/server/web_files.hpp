#pragma once

#include <optional>
#include <string_view>

namespace tide {

// The page's files (web/ of the source tree), built into the program so that
// the server needs no folder of its own and serves nothing else: the bytes of
// `name` ("app.js"), or nothing when there is no such file. Names are looked
// up as they are, never as paths.
std::optional<std::string_view> WebFile(std::string_view name);

}  // namespace tide
