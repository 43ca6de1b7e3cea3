#include "server.hpp"

#include <httplib.h>
#include <openssl/crypto.h>

#include <iostream>

#include "auth_service.hpp"
#include "db.hpp"
#include "rest_service.hpp"
#include "target.hpp"

namespace standin {
namespace {

void send(httplib::Response& res, const Reply& r) {
  res.status = r.status;
  if (!r.body.empty()) res.set_content(r.body, "application/json");
}

bool key_matches(const std::string& given, const std::string& expected) {
  return given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

void run_server(const Config& config) {
  Pool pool(config.database, config.pool_size);
  AuthService auth(config, pool);
  RestService rest(config, pool);

  httplib::Server svr;
  svr.set_tcp_nodelay(true);
  svr.set_payload_max_length(32u << 20);
  // A worker stays with its keep-alive connection until that goes quiet, so there are more
  // workers than database connections; the pool bounds the database work.
  const int threads = config.pool_size * 4;
  svr.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };

  // The interface calls from its own origin, so browsers need the CORS answers.
  svr.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Access-Control-Allow-Origin", "*");
    if (req.method == "OPTIONS") {
      res.set_header("Access-Control-Allow-Methods", "GET, POST, PATCH, DELETE, OPTIONS");
      res.set_header("Access-Control-Allow-Headers",
                     "apikey, authorization, content-type, prefer, x-client-info");
      res.set_header("Access-Control-Max-Age", "600");
      res.status = 204;
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!key_matches(req.get_header_value("apikey"), config.api_key)) {
      send(res, error_reply(401, "invalid_api_key", "Invalid API key"));
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  auto with_target = [](auto handler) {
    return [handler](const httplib::Request& req, httplib::Response& res) {
      auto target = parse_target(req.target);
      if (!target) return send(res, error_reply(400, "bad_request", "malformed request target"));
      send(res, handler(req, *target));
    };
  };

  svr.Post("/auth/v1/otp", with_target([&](const httplib::Request& req, const Target&) {
             return auth.send_code(req.body);
           }));
  svr.Post("/auth/v1/verify", with_target([&](const httplib::Request& req, const Target&) {
             return auth.verify(req.body);
           }));
  svr.Post("/auth/v1/token", with_target([&](const httplib::Request& req, const Target& t) {
             return auth.token(t, req.body);
           }));
  svr.Post("/auth/v1/logout", with_target([&](const httplib::Request& req, const Target& t) {
             return auth.logout(t, req.get_header_value("Authorization"));
           }));

  auto data = with_target([&](const httplib::Request& req, const Target& t) {
    return rest.handle(req.method, req.matches[1].str(), t, req.get_header_value("Authorization"),
                       req.get_header_value("Prefer"), req.body);
  });
  const char* table_route = R"(/rest/v1/([A-Za-z_]+))";
  svr.Get(table_route, data);
  svr.Post(table_route, data);
  svr.Patch(table_route, data);
  svr.Delete(table_route, data);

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
  svr.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) send(res, error_reply(res.status, std::to_string(res.status), "Not found"));
  });

  if (!svr.listen(config.host, config.port))
    throw std::runtime_error("cannot listen on " + config.host + ":" + std::to_string(config.port));
}

}  // namespace standin
