/*
 * Answers HTTP requests for the auth and data services behind a front that does the socket work.
 * The front shows each request to check_head while only its head is known; one that passes comes
 * back as full text, which Router runs through the HTTP library's parser, the pre-routing handler
 * and a route. Routes turn a service's Reply into the library's response with send, and the
 * exception and error handlers fill in answers no route gave. Configuration, pool and services are
 * shared by reference, so they must outlive the front.
 */
#include "server.hpp"

#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "auth_service.hpp"
#include "db.hpp"
#include "front.hpp"
#include "rest_service.hpp"
#include "target.hpp"

namespace standin {
namespace {

// Limit for paths that do not begin with /rest/v1/, including those no route matches. A body of
// exactly 65536 bytes still passes.
constexpr size_t kAuthBodyMax = 64 * 1024;

// Content-Type is held back from the other headers because set_content takes it together with the
// body. An empty body sets neither, which is how the error handler later recognises an answer it
// has to fill in.
void send(httplib::Response& res, const Reply& r) {
  res.status = r.status;
  std::string type = "application/json";
  for (const auto& [k, v] : r.headers) {
    if (k == "Content-Type") type = v;
    else res.set_header(k, v);
  }
  if (!r.body.empty()) res.set_content(r.body, type);
}

// Every header line of that name, joined as one list.
std::string all_values(const httplib::Request& req, const char* name) {
  std::string out;
  // A plain lookup returns only one line, so the lines are fetched by index: two Prefer lines "a"
  // and "b" give "a,b". An absent header gives an empty string.
  for (size_t i = 0; i < req.get_header_value_count(name); ++i)
    out += (out.empty() ? "" : ",") + req.get_header_value(name, i);
  return out;
}

// The auth service's error bodies: {"code": "<error code>", "msg"} for clients that ask for
// API version 2024-01-01 or later, else {"code": <status>, "error_code", "msg"}.
constexpr const char* kApiVersion = "2024-01-01";
// Success bodies pass through untouched and gain only the version header; error bodies are rebuilt
// from their "code" and "msg".
Reply auth_answer(const httplib::Request& req, Reply r) {
  r.headers.emplace_back("X-Supabase-Api-Version", kApiVersion);
  if (r.status < 400) return r;
  // Parsing without exceptions turns a body that is not JSON into a value that is no object, so
  // the fallbacks below apply instead of a throw.
  auto body = nlohmann::json::parse(r.body, nullptr, false);
  std::string code = body.is_object() ? body.value("code", "unexpected_failure") : "unexpected_failure";
  std::string msg = body.is_object() ? body.value("msg", "") : "";
  std::string asked = req.get_header_value("X-Supabase-Api-Version");
  // Dates of the form YYYY-MM-DD sort as text in date order, so a string comparison is enough:
  // "2023-12-31" is below kApiVersion and gets the older shape, as does a missing header.
  if (asked.size() == 10 && asked >= kApiVersion)
    r.body = nlohmann::json{{"code", code}, {"msg", msg}}.dump();
  else
    r.body = nlohmann::json{{"code", r.status}, {"error_code", code}, {"msg", msg}}.dump();
  return r;
}

// The sizes must agree first because CRYPTO_memcmp reads the same number of bytes from both sides.
// Its running time does not depend on where the bytes differ, unlike that of ==.
bool key_matches(const std::string& given, const std::string& expected) {
  return given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

Reply invalid_key() { return error_reply(401, "invalid_api_key", "Invalid API key"); }

// A whole request already read by the front, handed to the HTTP library's parser and router.
class BufferStream : public httplib::Stream {
 public:
  // Keeps a reference to the input, not a copy, so the request string must outlive the stream.
  // What the library writes gathers in out.
  BufferStream(const std::string& in, std::string peer, int port)
      : in_(in), peer_(std::move(peer)), port_(port) {}
  bool is_readable() const override { return pos_ < in_.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    // Clipping to what is left makes a read at the end return 0, the usual sign of end of stream,
    // and keeps pos_ from passing the end of in_.
    size = std::min(size, in_.size() - pos_);
    std::memcpy(ptr, in_.data() + pos_, size);
    pos_ += size;
    return static_cast<ssize_t>(size);
  }
  ssize_t write(const char* ptr, size_t size) override {
    out.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peer_;
    port = port_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  socket_t socket() const override { return 0; }

  std::string out;

 private:
  const std::string& in_;
  size_t pos_ = 0;
  std::string peer_;
  int port_;
};

// Derives from the server class because process_request is protected there; the library's own
// listening loop is not used.
class Router : public httplib::Server {
 public:
  // Here close is both input and output: the caller's wish goes in, and it comes back true if the
  // caller asked, the library saw a reason to close, or processing failed.
  std::string respond(const std::string& request, const std::string& peer, int port, bool& close) {
    BufferStream stream(request, peer, port);
    bool closed = false;
    bool ok = process_request(stream, close, closed, nullptr);
    close = close || closed || !ok;
    // A member is not moved implicitly on return, so without std::move the whole response would be
    // copied.
    return std::move(stream.out);
  }
};

// Decided from the head alone, so a refused request's body is never read.
std::optional<Reply> check_head(const Config& config, const RequestHead& head) {
  // Browsers send a preflight without the apikey header, so it has to pass here; the pre-routing
  // handler answers it with 204.
  if (head.method == "OPTIONS") return std::nullopt;
  // The key comes before the caller and the size, so an oversized request without a key gets 401,
  // not 413.
  if (!key_matches(head.header("apikey").value_or(""), config.api_key)) return invalid_key();
  std::string_view path(head.target);
  // Without a "?" find gives npos and substr keeps the whole target.
  path = path.substr(0, path.find('?'));
  bool rest = path.rfind("/rest/v1/", 0) == 0;
  if (rest) {
    // Only a refusal matters at this point; the Authorization header is passed on again with the
    // full request.
    auto caller = rest_caller(config, head.header("authorization").value_or(""));
    if (auto* refusal = std::get_if<Reply>(&caller)) return *refusal;
  }
  size_t limit = rest ? config.rest_body_max : kAuthBodyMax;
  if (head.content_length > limit)
    return error_reply(413, "request_too_large",
                       "Request body too large: the limit is " + std::to_string(limit) + " bytes");
  return std::nullopt;
}

}  // namespace

void run_server(const Config& config) {
  Pool pool(config.database, config.pool_size);
  AuthService auth(config, pool);
  RestService rest(config, pool);

  Router svr;
  svr.set_keep_alive_max_count(100);

  // The interface calls from its own origin, so browsers need the CORS answers; a general
  // client sends headers of its own, which the preflight allows as the hosted service does.
  svr.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    // Set before any branch, so the preflight answer, the key refusal and the routed answers all
    // carry them.
    res.set_header("Access-Control-Allow-Origin", "*");
    res.set_header("Access-Control-Expose-Headers", "Content-Range, X-Supabase-Api-Version");
    if (req.method == "OPTIONS") {
      res.set_header("Access-Control-Allow-Methods", "GET, HEAD, POST, PUT, PATCH, DELETE, OPTIONS");
      std::string asked = req.get_header_value("Access-Control-Request-Headers");
      // The requested names are echoed into a response header, so only letters, digits, "-", "_",
      // "," and spaces are let through. all_of is true for an empty string, hence the separate
      // empty test below.
      bool plain = std::all_of(asked.begin(), asked.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ',' || c == ' ';
      });
      res.set_header("Access-Control-Allow-Headers",
                     plain && !asked.empty() ? asked : "apikey, authorization, content-type, prefer, x-client-info");
      res.set_header("Access-Control-Max-Age", "600");
      res.status = 204;
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!key_matches(req.get_header_value("apikey"), config.api_key)) {
      send(res, invalid_key());
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // Wraps a handler so that it receives the target parsed from the raw text. A broken escape such
  // as "%zz" is answered here with 400 and the handler does not run.
  auto with_target = [](auto handler) {
    return [handler](const httplib::Request& req, httplib::Response& res) {
      auto target = parse_target(req.target);
      if (!target) return send(res, error_reply(400, "bad_request", "malformed request target"));
      send(res, handler(req, *target));
    };
  };
  // The handler is copied into the inner lambda because the route outlives this call. A malformed
  // target is answered by with_target, so that 400 does not go through auth_answer.
  auto auth_route = [&](auto handler) {
    return with_target([handler](const httplib::Request& req, const Target& t) {
      return auth_answer(req, handler(req, t));
    });
  };

  svr.Post("/auth/v1/otp", auth_route([&](const httplib::Request& req, const Target&) {
             return auth.send_code(req.body);
           }));
  svr.Post("/auth/v1/verify", auth_route([&](const httplib::Request& req, const Target&) {
             return auth.verify(req.body);
           }));
  svr.Post("/auth/v1/token", auth_route([&](const httplib::Request& req, const Target& t) {
             return auth.token(t, req.body);
           }));
  svr.Post("/auth/v1/logout", auth_route([&](const httplib::Request& req, const Target& t) {
             return auth.logout(t, req.get_header_value("Authorization"));
           }));
  svr.Get("/auth/v1/user", auth_route([&](const httplib::Request& req, const Target&) {
            return auth.user(req.get_header_value("Authorization"));
          }));
  svr.Put("/auth/v1/user", auth_route([&](const httplib::Request& req, const Target&) {
            return auth.update_user(req.get_header_value("Authorization"), req.body);
          }));

  auto data = with_target([&](const httplib::Request& req, const Target& t) {
    // Filled by position in the field order of RestRequest. Nearly all fields are strings, so a
    // swapped pair would still compile.
    return rest.handle({req.method, req.matches[1].str(), t, req.get_header_value("Authorization"),
                        all_values(req, "Prefer"), all_values(req, "Accept"),
                        req.get_header_value("Accept-Profile"), req.get_header_value("Content-Profile"),
                        req.body});
  });
  // One segment of letters and underscores; "/rest/v1/a/b" or a name with a digit matches no route
  // and ends in the error handler's 404.
  const char* table_route = R"(/rest/v1/([A-Za-z_]+))";
  // The library also sends HEAD requests to Get routes, with req.method still saying HEAD.
  svr.Get(table_route, data);
  svr.Post(table_route, data);
  svr.Put(table_route, data);
  svr.Patch(table_route, data);
  svr.Delete(table_route, data);

  // The exception's text goes to the log alone; the client gets a fixed message.
  svr.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string what = "internal error";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    std::cerr << "standin: " << what << "\n";
    send(res, error_reply(500, "unexpected_failure", "Internal server error"));
  });
  svr.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    // The library calls this for error statuses in general, so an answer that already has a body
    // must be left as it is.
    if (!res.body.empty()) return;
    if (res.status == 404 && req.path.rfind("/rest/v1/", 0) == 0)
      return send(res, error_reply(404, "PGRST125", "Invalid path specified in request URL"));
    send(res, error_reply(res.status, std::to_string(res.status),
                          res.status == 404 ? "Not found" : "Request refused"));
  });

  FrontLimits limits;
  limits.head = std::chrono::seconds(config.head_timeout);
  limits.per_address = config.connections_per_address;
  // Matches the pool size, so no more requests are worked on at once than the pool was sized for.
  limits.workers = config.pool_size;
  Front front(
      limits,
      [&](const RequestHead& head) {
        auto refusal = check_head(config, head);
        // A browser shows the page a refusal only with this header (the interface refreshes
        // its login on a 401).
        if (refusal) refusal->headers.emplace_back("Access-Control-Allow-Origin", "*");
        return refusal;
      },
      [&](const std::string& request, const std::string& peer, int port, bool& close) {
        return svr.respond(request, peer, port, close);
      });
  front.bind(config.host, config.port);
  // Blocks while serving, which keeps the locals captured by reference above alive.
  front.run();
}

}  // namespace standin
