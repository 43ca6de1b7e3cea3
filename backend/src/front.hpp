#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reply.hpp"

namespace standin {

// Reads whole requests off the network on one thread: a slow or idle client holds a socket
// and a buffer, never a worker. Only complete requests reach the workers.
struct FrontLimits {
  std::chrono::milliseconds idle{5000};   // keep-alive wait for the next request
  std::chrono::milliseconds head{10000};  // the whole head, from its first byte
  std::chrono::milliseconds body{30000};  // the whole body, from the end of the head
  std::chrono::milliseconds write{10000};
  std::chrono::milliseconds linger{2000};  // reading and dropping a refused request's body
  size_t max_head = 16 * 1024;
  int per_address = 64;
  int max_connections = 1000;
  int workers = 8;
  int requests_per_connection = 100;
};

struct RequestHead {
  std::string method, target;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  size_t content_length = 0;

  std::optional<std::string> header(std::string_view lower_name) const;
};

class Front {
 public:
  // Called with the head before any of the body is read: a reply refuses the request (it is
  // sent and the connection closed with the body unread).
  using Check = std::function<std::optional<Reply>(const RequestHead&)>;
  // Turns a complete request (head and body, as received) into the response bytes; sets
  // `close` when the connection must end after it.
  using Serve = std::function<std::string(const std::string& request, const std::string& peer,
                                          int peer_port, bool& close)>;

  Front(FrontLimits limits, Check check, Serve serve);
  Front(const Front&) = delete;
  Front& operator=(const Front&) = delete;
  ~Front();

  // Binds and listens; gives the port (useful with port 0). Throws on failure.
  int bind(const std::string& host, int port);
  // Serves until stop().
  void run();
  void stop();

 private:
  struct Impl;
  Impl* impl_;
};

// A complete HTTP/1.1 response for a reply, as the front sends its own refusals.
std::string raw_response(const Reply& r, bool close);

}  // namespace standin
