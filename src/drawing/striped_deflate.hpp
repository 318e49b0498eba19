#pragma once

#include <span>
#include <string>

namespace tide {

// The data as one zlib stream (RFC 1950) at zlib's fastest level, compressed
// in a fixed number of stripes at once, each on a thread of its own: a stripe
// starts afresh (it refers to nothing before it), ends on a byte boundary and
// so simply follows the one before, as pigz joins its blocks. The stripes are
// fixed, not the machine's cores, so the bytes are the same on every machine.
// Throws std::runtime_error when zlib fails or memory runs out.
std::string StripedDeflate(std::span<const unsigned char> data);

}  // namespace tide
