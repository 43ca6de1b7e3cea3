/*
 * Builds the settings from environment variables, stopping with an exception at the first one that
 * is missing or malformed. load_config starts from the defaults in Config and overrides them
 * through env for strings and env_int for bounded numbers. A caller therefore gets a Config whose
 * values have passed these checks, or none.
 */
#include "config.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace standin {
namespace {

// A variable set to an empty string counts as unset and yields the fallback.
std::string env(const char* name, const std::string& fallback = {}) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// The whole value must be a number: for "80x" stoi uses 2 of 3 characters, so it throws. The
// fallback skips the range check.
int env_int(const char* name, int fallback, int min, int max) {
  std::string v = env(name);
  if (v.empty()) return fallback;
  try {
    size_t used = 0;
    int n = std::stoi(v, &used);
    if (used == v.size() && n >= min && n <= max) return n;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(std::string(name) + " is not a number in range");
}

std::string read_secret_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read STANDIN_JWT_SECRET_FILE");
  std::stringstream s;
  s << in.rdbuf();
  std::string v = s.str();
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  return v;
}

}  // namespace

Config load_config() {
  Config c;
  c.database = env("STANDIN_DB");
  if (c.database.empty()) throw std::runtime_error("STANDIN_DB is not set");
  c.host = env("STANDIN_HOST", c.host);
  // 0 lies outside 1..65535, so getting it back can only mean the variable is unset.
  c.port = env_int("STANDIN_PORT", 0, 1, 65535);
  if (c.port == 0) throw std::runtime_error("STANDIN_PORT is not set");
  c.public_url = env("STANDIN_PUBLIC_URL", "http://" + c.host + ":" + std::to_string(c.port));

  c.jwt_secret = env("STANDIN_JWT_SECRET");
  // The variable wins over the file, which is read only when the variable is empty.
  if (c.jwt_secret.empty() && !env("STANDIN_JWT_SECRET_FILE").empty())
    c.jwt_secret = read_secret_file(env("STANDIN_JWT_SECRET_FILE"));
  if (c.jwt_secret.size() < 32)
    throw std::runtime_error("STANDIN_JWT_SECRET(_FILE) must hold at least 32 characters");

  c.api_key = env("STANDIN_API_KEY");
  if (c.api_key.empty()) throw std::runtime_error("STANDIN_API_KEY is not set");
  c.outbox = env("STANDIN_OUTBOX");
  if (c.outbox.empty()) throw std::runtime_error("STANDIN_OUTBOX is not set");

  c.token_lifetime = env_int("STANDIN_JWT_EXP", c.token_lifetime, 1, 7 * 86400);
  c.code_lifetime = env_int("STANDIN_OTP_EXP", c.code_lifetime, 1, 86400);
  c.codes_per_hour = env_int("STANDIN_OTP_PER_HOUR", c.codes_per_hour, 1, 100000);
  c.code_attempts = env_int("STANDIN_OTP_ATTEMPTS", c.code_attempts, 1, 1000);
  c.refresh_reuse = env_int("STANDIN_REFRESH_REUSE", c.refresh_reuse, 0, 3600);
  c.pool_size = env_int("STANDIN_POOL", c.pool_size, 1, 64);
  c.head_timeout = env_int("STANDIN_HEAD_TIMEOUT", c.head_timeout, 1, 600);
  c.connections_per_address = env_int("STANDIN_CONN_PER_ADDR", c.connections_per_address, 1, 10000);
  return c;
}

}  // namespace standin
