/*
 * Hands each libFuzzer input, unchanged and of any length, to request_target.
 */
#include <cstddef>
#include <cstdint>

#include "targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  standin::fuzz::request_target({reinterpret_cast<const char*>(data), size});
  return 0;
}
