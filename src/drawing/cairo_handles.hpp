#pragma once

#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tide {

// cairo's surfaces and contexts, released when they go out of scope.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// A cairo write function that appends to the std::string given as closure,
// so that a picture's bytes come back from the call that drew it.
inline cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Throws std::runtime_error with cairo's words for a status other than success.
inline void CheckCairo(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
}

}  // namespace tide
