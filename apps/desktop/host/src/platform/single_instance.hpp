#pragma once
// One running copy of the program per data folder. The first copy holds the claim and is told
// when a later one starts; the later one asks it to come forward and ends. Where the platform
// offers no way to reach the first copy, every copy runs, and the vault's lock keeps the later
// ones out as before.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tessarin::platform {

class InstanceHold {
 public:
  virtual ~InstanceHold() = default;
};

struct InstanceClaim {
  std::unique_ptr<InstanceHold> hold;  // the first copy's claim, held while it runs
  bool forwarded = false;              // another copy runs and was asked to come forward
};

// Called on the main thread of the first copy each time a later copy starts: whether its window
// came forward (false once it is closing).
using OnLaterCopy = std::function<bool()>;

InstanceClaim claim_instance(const std::string& application_id, const std::filesystem::path& vault_dir,
                             OnLaterCopy on_later_copy);

}  // namespace tessarin::platform
