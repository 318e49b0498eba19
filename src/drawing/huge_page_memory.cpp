#include "drawing/huge_page_memory.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tide {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

}  // namespace

HugePageMemory::HugePageMemory(std::size_t size) {
  // Room to start the pixels on a huge page's boundary, so that the whole
  // pages of it can be huge ones.
  mappingSize_ = size + HugePage;
  mapping_ =
      mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapping_);
  const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
  data_ = static_cast<unsigned char*>(mapping_) + (aligned - start);
  // Only advice: where huge pages are not to be had, the pages are small.
  if (size >= HugePage) madvise(data_, size, MADV_HUGEPAGE);
}

HugePageMemory::~HugePageMemory() {
  munmap(mapping_, mappingSize_);
}

}  // namespace tide
