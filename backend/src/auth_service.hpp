#pragma once
#include <string>

#include "config.hpp"
#include "db.hpp"
#include "reply.hpp"
#include "target.hpp"

namespace standin {

// Sign-in by e-mailed one-time code or link, refresh-token rotation and sign-out.
// Codes and tokens are kept only as hashes.
class AuthService {
 public:
  AuthService(const Config& config, Pool& pool) : config_(config), pool_(pool) {}

  Reply send_code(const std::string& body);
  Reply verify(const std::string& body);
  Reply token(const Target& target, const std::string& body);
  Reply logout(const Target& target, const std::string& authorization);

 private:
  std::string issue_tokens(Transaction& tx, const std::string& user_id,
                           const std::string& session_id);
  void write_outbox(const std::string& line);

  const Config& config_;
  Pool& pool_;
};

}  // namespace standin
