#pragma once

#include <cstddef>

namespace tide {

// Zeroed memory for a picture's pixels, given back when it goes out of scope.
// A large picture's memory is asked for in huge pages where the system has
// them for the asking (transparent huge pages, "madvise"): a week's picture at
// 1200 x 500 took 586 page faults in 4 kB pages, a third of its process's.
class PixelMemory {
 public:
  explicit PixelMemory(std::size_t size);
  ~PixelMemory();
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;

  unsigned char* Data() const { return data_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mappingSize_ = 0;
  unsigned char* data_ = nullptr;
};

}  // namespace tide
