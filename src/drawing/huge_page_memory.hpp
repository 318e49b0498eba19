#pragma once

#include <cstddef>

namespace tide {

// Zeroed memory, given back when it goes out of scope, asked for in huge pages
// where the system has them for the asking (transparent huge pages,
// "madvise") when it is large: a week's picture at 1200 x 500 took 586 page
// faults in 4 kB pages, a third of its process's, and the compression's
// state as many again.
class HugePageMemory {
 public:
  explicit HugePageMemory(std::size_t size);
  ~HugePageMemory();
  HugePageMemory(const HugePageMemory&) = delete;
  HugePageMemory& operator=(const HugePageMemory&) = delete;

  unsigned char* Data() const { return data_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mappingSize_ = 0;
  unsigned char* data_ = nullptr;
};

}  // namespace tide
