#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace standin {

struct Reply {
  int status = 200;
  std::string body;  // JSON text, or empty
  std::vector<std::pair<std::string, std::string>> headers = {};
};

// The error body both services use: the code and a readable message.
inline Reply error_reply(int status, const std::string& code, const std::string& message) {
  return {status, nlohmann::json{{"code", code}, {"msg", message}, {"message", message}}.dump()};
}

}  // namespace standin
