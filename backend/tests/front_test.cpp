/*
 * Exercises Front over real loopback sockets, with timing, closing and raw bytes as a client would
 * meet them. Harness runs a front on its own thread and counts the requests that reach a worker,
 * which lets the tests tell a refusal from the head apart from an answer by a worker. The helpers
 * open connections from a chosen source address, send raw text and collect whatever comes back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "front.hpp"

using namespace standin;
using namespace std::chrono_literals;

namespace {

// A front on a free loopback port whose workers echo each complete request back.
class Harness {
 public:
  explicit Harness(FrontLimits limits)
      : front_(
            limits,
            [](const RequestHead& h) -> std::optional<Reply> {
              // An absent header is an empty optional, which also differs from "k", so a missing
              // key is refused like a wrong one.
              if (h.header("apikey") != "k") return error_reply(401, "invalid_api_key", "Invalid API key");
              if (h.content_length > 1000) return error_reply(413, "request_too_large", "too large");
              return std::nullopt;
            },
            [this](const std::string& request, const std::string&, int, bool& close) {
              ++served;
              close = request.find("Connection: close") != std::string::npos;
              return raw_response({200, request}, close);
            }) {
    // Port 0 lets the system pick a free port. Binding before the thread starts means port is set
    // when the constructor returns.
    port = front_.bind("127.0.0.1", 0);
    thread_ = std::thread([this] { front_.run(); });
  }
  ~Harness() {
    // Must come before join, which would otherwise wait for a run that does not end.
    front_.stop();
    thread_.join();
  }

  int port;
  std::atomic<int> served{0};

 private:
  // Declared after served, which its handler updates, so the counter is destroyed later than the
  // front.
  Front front_;
  std::thread thread_;
};

int connect_from(const char* local, int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in me{};
  me.sin_family = AF_INET;
  inet_pton(AF_INET, local, &me.sin_addr);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&me), sizeof me), 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  return fd;
}

// MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of killing the test
// process by SIGPIPE.
void put(int fd, const std::string& s) { ASSERT_EQ(::send(fd, s.data(), s.size(), MSG_NOSIGNAL), (ssize_t)s.size()); }

// Everything that arrives within `wait`, stopping early at end of stream.
std::string take(int fd, std::chrono::milliseconds wait = 2000ms, bool* closed = nullptr) {
  std::string out;
  auto until = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) {
      // Once a blank line has arrived, 20 ms of silence counts as the end of the answer. Anything
      // later is left for the next call.
      if (!out.empty() && out.find("\r\n\r\n") != std::string::npos) break;
      continue;
    }
    char buf[4096];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      if (closed) *closed = true;
      break;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// Open means there is nothing to read yet; end of stream gives 0 and fails the test. A waiting
// byte also counts as not open, and is consumed.
bool still_open(int fd) {
  char c;
  ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

const std::string kGet = "GET /x HTTP/1.1\r\nHost: a\r\napikey: k\r\n\r\n";

}  // namespace

TEST(Front, SlowClientsHoldNoWorker) {
  FrontLimits limits;
  // With a single worker, one slow client that occupied it would be enough to block the complete
  // request below.
  limits.workers = 1;
  Harness h(limits);
  std::vector<int> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(connect_from("127.0.0.2", h.port));
    put(slow.back(), "GET /slow HTTP/1.1\r\nHo");
  }
  int fd = connect_from("127.0.0.1", h.port);
  put(fd, kGet);
  EXPECT_NE(take(fd).find("HTTP/1.1 200 OK"), std::string::npos);
  for (int s : slow) {
    EXPECT_TRUE(still_open(s));
    ::close(s);
  }
  ::close(fd);
}

TEST(Front, ClosesAHeadThatTakesTooLong) {
  FrontLimits limits;
  limits.head = 300ms;
  Harness h(limits);
  int fd = connect_from("127.0.0.1", h.port);
  bool closed = false;
  const std::string head = "GET /x HTTP/1.1\r\nHost: aaaaaaaaaaaaaaaaaaaaaa";
  // One byte about every 100 ms keeps the connection busy for seconds against a limit of 300 ms.
  // The test passes only if the time runs from the start of the head and not from the latest byte.
  for (size_t i = 0; i < head.size() && !closed; ++i) {
    if (::send(fd, &head[i], 1, MSG_NOSIGNAL) != 1) closed = true;
    take(fd, 100ms, &closed);
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(h.served, 0);
  ::close(fd);
}

TEST(Front, CapsConnectionsPerAddress) {
  FrontLimits limits;
  limits.per_address = 3;
  Harness h(limits);
  std::vector<int> held;
  // These send nothing, so the cap has to count open connections, not requests.
  for (int i = 0; i < 3; ++i) held.push_back(connect_from("127.0.0.2", h.port));
  int extra = connect_from("127.0.0.2", h.port);
  bool closed = false;
  EXPECT_NE(take(extra, 2000ms, &closed).find("HTTP/1.1 503"), std::string::npos);
  int other = connect_from("127.0.0.1", h.port);
  put(other, kGet);
  EXPECT_NE(take(other).find("HTTP/1.1 200 OK"), std::string::npos);
  // A freed place can be taken again.
  ::close(held.back());
  held.pop_back();
  // Gives the front time to notice the close before the place is claimed again.
  std::this_thread::sleep_for(300ms);
  held.push_back(connect_from("127.0.0.2", h.port));
  put(held.back(), kGet);
  EXPECT_NE(take(held.back()).find("HTTP/1.1 200 OK"), std::string::npos);
  for (int fd : held) ::close(fd);
  ::close(extra);
  ::close(other);
}

TEST(Front, RefusesFromTheHeadWithoutReadingTheBody) {
  Harness h(FrontLimits{});
  // The first has no key and gets 401 although it is also far too large; the second is one byte
  // over the harness limit of 1000. The harness check returns neither 411 nor 400, so the last two
  // come from the front itself.
  for (auto [head, status] : {std::pair{"POST /x HTTP/1.1\r\nContent-Length: 32505856\r\n\r\n", "401"},
                              std::pair{"POST /x HTTP/1.1\r\napikey: k\r\nContent-Length: 1001\r\n\r\n", "413"},
                              std::pair{"POST /x HTTP/1.1\r\napikey: k\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
                              std::pair{"GET /x HTTP/1.1\r\n bad fold\r\n\r\n", "400"}}) {
    int fd = connect_from("127.0.0.1", h.port);
    put(fd, head);
    bool closed = false;
    std::string reply = take(fd, 2000ms, &closed);
    EXPECT_EQ(reply.substr(0, 12), std::string("HTTP/1.1 ") + status) << head;
    // The first take may stop after the response head, so this one waits for the end of the
    // stream.
    take(fd, 500ms, &closed);
    EXPECT_TRUE(closed) << head;
    ::close(fd);
  }
  EXPECT_EQ(h.served, 0);
}

TEST(Front, KeepsConnectionsAliveAndAnswersExpectContinue) {
  Harness h(FrontLimits{});
  int fd = connect_from("127.0.0.1", h.port);
  put(fd, kGet);
  EXPECT_NE(take(fd).find("GET /x"), std::string::npos);
  put(fd, "POST /y HTTP/1.1\r\napikey: k\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
  // The interim answer must arrive while the body is still unsent, and nothing else may come with
  // it.
  EXPECT_EQ(take(fd, 500ms), "HTTP/1.1 100 Continue\r\n\r\n");
  put(fd, "hello");
  std::string echoed = take(fd);
  EXPECT_NE(echoed.find("POST /y"), std::string::npos);
  EXPECT_NE(echoed.find("\r\n\r\nhello"), std::string::npos);
  // The front drops the Expect header before handing the request to a worker.
  EXPECT_EQ(echoed.find("Expect"), std::string::npos);
  // Two requests sent at once are answered in order.
  put(fd, "GET /a HTTP/1.1\r\napikey: k\r\n\r\nGET /b HTTP/1.1\r\napikey: k\r\nConnection: close\r\n\r\n");
  bool closed = false;
  std::string both = take(fd, 2000ms, &closed);
  // The first take can stop between the two answers; this one picks up the rest.
  both += take(fd, 2000ms, &closed);
  EXPECT_LT(both.find("GET /a"), both.find("GET /b"));
  EXPECT_EQ(h.served, 4);
  ::close(fd);
}
