/*
 * Zeroes a JSON document's string values in place, walking it with its own stack instead of
 * recursion, so deep nesting does not use up the call stack.
 */
#include "lib/json.hpp"

#include <sodium.h>

#include <vector>

namespace tessarin::lib {

void wipe_strings(Json& root) noexcept {
  std::vector<Json*> pending{&root};
  while (!pending.empty()) {
    Json* value = pending.back();
    pending.pop_back();
    if (value->is_string()) {
      auto& text = value->get_ref<std::string&>();
      sodium_memzero(text.data(), text.size());
    } else if (value->is_structured()) {
      for (auto& child : *value) pending.push_back(&child);
    }
  }
}

}  // namespace tessarin::lib
