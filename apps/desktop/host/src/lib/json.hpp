#pragma once
// JSON on the command channel keeps members in the order they were written: results such as
// {entity, id, data} and {recoveryKey, backupSaved} go out in their documented order.
#include <nlohmann/json.hpp>

namespace tessarin::lib {

using Json = nlohmann::ordered_json;

// Overwrites every string in the document with zeros (arguments and results may hold secrets).
void wipe_strings(Json& root) noexcept;

}  // namespace tessarin::lib
