#include "platform/random.hpp"

#include "platform/win32.hpp"

#include <bcrypt.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tessarin::platform {
namespace {

using ProcessPrngFn = BOOL(WINAPI*)(PBYTE data, SIZE_T size);

// ProcessPrng where the system has it (Windows 10 and later), else BCryptGenRandom with the
// system's preferred generator. There is no user-level seeding either way.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom() {
    if (HMODULE module = ::LoadLibraryW(L"bcryptprimitives.dll"))
      prng_ = reinterpret_cast<ProcessPrngFn>(reinterpret_cast<void*>(::GetProcAddress(module, "ProcessPrng")));
  }
  void fill(std::span<std::uint8_t> out) override {
    if (out.empty()) return;
    if (prng_) {
      if (!prng_(out.data(), out.size())) std::abort();
      return;
    }
    for (std::size_t done = 0; done < out.size();) {
      const ULONG chunk = static_cast<ULONG>(std::min<std::size_t>(out.size() - done, std::numeric_limits<ULONG>::max()));
      // A failing system generator leaves nothing safe to do: keys must never be weak.
      if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out.data() + done, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        std::abort();
      done += chunk;
    }
  }

 private:
  ProcessPrngFn prng_ = nullptr;
};

}  // namespace

RandomSource& system_random() {
  static SystemRandom random;
  return random;
}

}  // namespace tessarin::platform
