#pragma once
// JSON on the command channel keeps members in the order they were written: results such as
// {entity, id, data} and {recoveryKey, backupSaved} go out in their documented order.
#include <nlohmann/json.hpp>

namespace tessarin::lib {

using Json = nlohmann::ordered_json;

}  // namespace tessarin::lib
