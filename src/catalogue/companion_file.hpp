#pragma once

#include <string>

namespace tide {

// A file beside the catalogue (subordinates.csv, short_ids.csv) may be
// missing; but one that is there and is no readable regular file (a FIFO, a
// folder, a file without read permission) is a fault of the folder, not an
// absent file: CatalogueError naming it, instead of its stations silently
// lost.
void RefuseUnreadableCompanion(const std::string& fileName);

}  // namespace tide
