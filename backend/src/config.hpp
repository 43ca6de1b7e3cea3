#pragma once
#include <string>

namespace standin {

// Everything the stand-in needs comes from the environment; nothing secret is built in.
struct Config {
  std::string database;     // libpq connection string
  std::string host = "127.0.0.1";
  int port = 0;
  std::string public_url;   // what sign-in links point at
  std::string jwt_secret;   // HS256 key
  std::string api_key;      // publishable key every request must carry
  std::string outbox;       // file that receives sign-in codes, one JSON line each
  int token_lifetime = 3600;
  int code_lifetime = 600;
  int codes_per_hour = 5;
  int code_attempts = 5;
  int refresh_reuse = 10;  // seconds a used refresh token's answer may be fetched again
  int pool_size = 8;
  int head_timeout = 10;              // seconds for a request's whole head
  int connections_per_address = 64;
  size_t rest_body_max = 4u << 20;   // bytes; the sync uploads at most 200 records at once
};

// Throws std::runtime_error naming the missing or malformed variable.
Config load_config();

}  // namespace standin
