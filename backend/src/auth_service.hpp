#pragma once
#include <string>
#include <variant>

#include "config.hpp"
#include "db.hpp"
#include "reply.hpp"
#include "target.hpp"

namespace standin {

// Sign-in by e-mailed one-time code or link, refresh-token rotation, the user and sign-out.
// Codes and tokens are kept only as hashes.
class AuthService {
 public:
  AuthService(const Config& config, Pool& pool) : config_(config), pool_(pool) {}

  Reply send_code(const std::string& body);
  Reply verify(const std::string& body);
  Reply token(const Target& target, const std::string& body);
  Reply logout(const Target& target, const std::string& authorization);
  Reply user(const std::string& authorization);
  Reply update_user(const std::string& authorization, const std::string& body);

 private:
  struct SignedIn {
    std::string user, session;
  };
  // The live session a bearer token names, or the refusal.
  std::variant<SignedIn, Reply> signed_in(Transaction& tx, const std::string& authorization);
  std::string issue_tokens(Transaction& tx, const std::string& user_id,
                           const std::string& session_id, const Param& parent);
  std::string session_reply(Transaction& tx, const std::string& user_id,
                            const std::string& session_id, const std::string& refresh);
  std::string refresh_token_of(const std::string& row_id) const;
  void write_outbox(const std::string& line);

  const Config& config_;
  Pool& pool_;
};

}  // namespace standin
