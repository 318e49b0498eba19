#pragma once

#include <string>
#include <vector>

namespace tide {

// One row of a published table of harmonic constants, as written.
struct PublishedConstant {
  int line = 0;
  std::string name;
  double amplitude = 0;
  double phase = 0;  // degrees
};

struct ConstantsTable {
  std::string fileName;
  std::vector<PublishedConstant> rows;
};

// Reads a comma- or tab-separated table whose header row names the name,
// amplitude and phase columns (other columns, such as the speed, are ignored).
// Blank lines and lines starting with "#" are skipped. Throws ToolError.
ConstantsTable ReadConstantsTable(const std::string& fileName);

// The same from text already read, for tests.
ConstantsTable ParseConstantsTable(const std::string& fileName, const std::string& text);

}  // namespace tide
