#pragma once

#include <string>
#include <vector>

namespace tide {

enum class Severity { Error, Warning };

// One thing found in a station file; line 0 means the whole file.
struct Finding {
  Severity severity = Severity::Error;
  int line = 0;
  std::string message;
};

struct CheckReport {
  std::string fileName;
  std::vector<Finding> findings;

  // Something the program would refuse the file for, or stop on.
  bool HasErrors() const;
  int Warnings() const;
};

// Reads the file item by item as the program's loader does and reports what
// would make the program refuse it or stop (errors), and what it would accept
// but is likely a mistake (warnings).
CheckReport CheckStationFile(const std::string& fileName);

}  // namespace tide
