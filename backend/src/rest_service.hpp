#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <variant>

#include "config.hpp"
#include "db.hpp"
#include "reply.hpp"
#include "target.hpp"

namespace standin {

struct Caller {
  std::string role;
  nlohmann::json claims;
};

// Who an Authorization header names (none, or the API key itself: anon), or the refusal.
std::variant<Caller, Reply> rest_caller(const Config& config, const std::string& authorization);

struct RestRequest {
  std::string method, table;
  Target target;
  std::string authorization, prefer, accept, accept_profile, content_profile, body;
};

// The data service: one transaction per request, run under the caller's role and claims so
// that the database's own access rules decide what the caller sees and changes.
class RestService {
 public:
  RestService(const Config& config, Pool& pool) : config_(config), pool_(pool) {}

  Reply handle(const RestRequest& request);

 private:
  const Config& config_;
  Pool& pool_;
};

}  // namespace standin
