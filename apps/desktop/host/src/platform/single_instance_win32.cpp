#include "platform/single_instance.hpp"

namespace tessarin::platform {

// Not reached yet on this platform: every copy runs, and the vault's lock keeps later ones out.
InstanceClaim claim_instance(const std::string&, const std::filesystem::path&, OnLaterCopy) { return {}; }

}  // namespace tessarin::platform
