#include "drawing/striped_deflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "drawing/huge_page_memory.hpp"

namespace tide {

namespace {

// Four stripes took a picture's compression from about 4 to under 2 ms on a
// shared machine; smaller pictures gain little and lose nothing.
constexpr std::size_t StripeCount = 4;
constexpr int FastestLevel = 1;
constexpr int RawWindowBits = -15;  // deflate data without zlib's header and check
constexpr int MemoryLevel = 8;

// zlib's state for a stripe at the fastest level (windows, hash chains,
// pending output: about 262 kB in zlib 1.2) from a slice of one block of
// huge pages for all the stripes, or from the heap past the slice's end.
constexpr std::size_t StripeMemory = std::size_t{512} << 10;

struct Arena {
  unsigned char* next = nullptr;
  unsigned char* end = nullptr;
  unsigned char* start = nullptr;
};

voidpf ArenaAlloc(voidpf opaque, uInt items, uInt size) {
  Arena& arena = *static_cast<Arena*>(opaque);
  const std::size_t bytes = (std::size_t{items} * size + 15) / 16 * 16;
  if (bytes > static_cast<std::size_t>(arena.end - arena.next)) return std::malloc(bytes);
  unsigned char* memory = arena.next;
  arena.next += bytes;
  return memory;
}

void ArenaFree(voidpf opaque, voidpf address) {
  const Arena& arena = *static_cast<const Arena*>(opaque);
  const auto* memory = static_cast<const unsigned char*>(address);
  if (memory < arena.start || memory >= arena.end) std::free(address);
}

struct Stripe {
  std::unique_ptr<unsigned char[]> bytes;  // left unfilled: only what is written is touched
  std::size_t length = 0;
  uLong adler = 0;
};

struct StreamEnd {
  void operator()(z_stream* stream) const { deflateEnd(stream); }
};

// The last stripe ends the deflate data; the others end with an empty stored
// block (a sync flush), which leaves the data on a byte boundary, unfinished.
Stripe CompressStripe(std::span<const unsigned char> part, bool last, unsigned char* memory) {
  Arena arena{memory, memory + StripeMemory, memory};
  z_stream stream{};
  stream.zalloc = ArenaAlloc;
  stream.zfree = ArenaFree;
  stream.opaque = &arena;
  if (deflateInit2(&stream, FastestLevel, Z_DEFLATED, RawWindowBits, MemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib cannot start: out of memory");
  const std::unique_ptr<z_stream, StreamEnd> end(&stream);
  const uLong bound = deflateBound(&stream, static_cast<uLong>(part.size())) + 16;
  Stripe stripe{std::unique_ptr<unsigned char[]>(new unsigned char[bound]), 0,
                adler32(adler32(0, nullptr, 0), part.data(), static_cast<uInt>(part.size()))};
  stream.next_in = const_cast<unsigned char*>(part.data());  // zlib's interface is not const
  stream.avail_in = static_cast<uInt>(part.size());
  stream.next_out = stripe.bytes.get();
  stream.avail_out = static_cast<uInt>(bound);
  const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
  if (status != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
    throw std::runtime_error("zlib could not compress the picture");
  stripe.length = stream.total_out;
  return stripe;
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

}  // namespace

std::string StripedDeflate(std::span<const unsigned char> data) {
  // A stripe's input is whole to zlib's 32-bit counts.
  if (data.size() > std::size_t{1} << 31) throw std::runtime_error("the picture is too large");
  const std::size_t size = (data.size() + StripeCount - 1) / StripeCount;
  const HugePageMemory memory(StripeCount * StripeMemory);
  std::vector<std::future<Stripe>> stripes;
  for (std::size_t at = 0; at < data.size() || stripes.empty(); at += size) {
    const std::span<const unsigned char> part = data.subspan(at, std::min(size, data.size() - at));
    const bool last = at + size >= data.size();
    unsigned char* const slice = memory.Data() + stripes.size() * StripeMemory;
    stripes.push_back(std::async(std::launch::async, CompressStripe, part, last, slice));
  }
  // CMF 0x78: deflate with a 32 KB window; FLG 0x01: the fastest level, and
  // the check that makes the two a multiple of 31.
  std::string bytes("\x78\x01", 2);
  uLong adler = adler32(0, nullptr, 0);
  std::size_t at = 0;
  for (std::future<Stripe>& future : stripes) {
    const Stripe stripe = future.get();
    const std::size_t length = std::min(size, data.size() - at);
    bytes.append(reinterpret_cast<const char*>(stripe.bytes.get()), stripe.length);
    adler = adler32_combine(adler, stripe.adler, static_cast<z_off_t>(length));
    at += length;
  }
  AppendBigEndian(bytes, static_cast<std::uint32_t>(adler));
  return bytes;
}

}  // namespace tide
