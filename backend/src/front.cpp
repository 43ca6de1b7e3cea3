/*
 * Serves HTTP/1.x with one polling thread for the sockets and a set of worker threads for the
 * requests. Each connection moves from reading to working to writing, then back to reading, to
 * closing, or through draining after a refusal. The loop queues complete requests as jobs; workers
 * queue responses in done and wake the loop through an eventfd. Both queues are guarded by one
 * mutex, while the connection table belongs to the loop and needs no lock. bind must come before
 * run, and run must have returned before the Front is destroyed.
 */
#include "front.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Statuses not listed, such as the 500 sent by work, get the phrase "Error".
const char* reason(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
  }
}

// Parses the head (request line and header lines, without the final empty line). Erases an
// "Expect: 100-continue" line from `raw`: the front answers it itself.
std::optional<RequestHead> parse_head(std::string& raw, size_t head_len) {
  RequestHead h;
  std::string_view text(raw.data(), head_len);
  size_t eol = text.find("\r\n");
  std::string_view line = text.substr(0, eol);
  // The first and last spaces delimit the target. In "GET /a HTTP/1.1" a is 3 and b is 6, so the
  // target is the 2 characters from index 4. With a single space a equals b and the line is
  // refused.
  size_t a = line.find(' '), b = line.rfind(' ');
  if (a == std::string_view::npos || a == b || line.substr(b + 1).rfind("HTTP/1.", 0) != 0)
    return std::nullopt;
  h.method = std::string(line.substr(0, a));
  h.target = std::string(line.substr(a + 1, b - a - 1));

  std::optional<size_t> expect_at, expect_len;
  bool has_length = false;
  size_t pos = eol == std::string_view::npos ? text.size() : eol + 2;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    size_t colon = line.find(':');
    // Refuses an empty name, a line without a colon, and a folded continuation line. An empty line
    // has no colon, so front() is never reached on it.
    if (colon == 0 || colon == std::string_view::npos || line.front() == ' ' || line.front() == '\t')
      return std::nullopt;
    std::string name = lower(line.substr(0, colon));
    if (name.find_first_of(" \t") != std::string::npos) return std::nullopt;
    std::string value(trim(line.substr(colon + 1)));
    if (name == "content-length") {
      size_t n = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // The value must be digits to its end: "12a" stops early, "-5" doesn't parse, and a number
      // too large for size_t sets ec.
      if (ec != std::errc{} || p != value.data() + value.size() || value.empty()) return std::nullopt;
      // Repeated lengths are accepted only when they agree, so the body has one possible end.
      if (has_length && n != h.content_length) return std::nullopt;
      has_length = true;
      h.content_length = n;
    }
    if (name == "expect" && lower(value) == "100-continue") {
      expect_at = pos;
      // The 2 covers the line's CRLF. Even if this is the last header, the previous line's CRLF
      // and the final empty line still form the end of the head.
      expect_len = end + 2 - pos;
    }
    h.headers.emplace_back(std::move(name), std::move(value));
    pos = end + 2;
  }
  // Erased only after the loop, because text and pos refer into raw. The parsed headers keep the
  // entry, which advance looks for.
  if (expect_at) raw.erase(*expect_at, *expect_len);
  return h;
}

// State of one client socket, used by the loop thread; workers get copies in a Job. Results are
// matched by id rather than fd, since the system reuses descriptor numbers.
struct Connection {
  uint64_t id = 0;
  int fd = -1;
  std::string peer;
  int port = 0;
  // draining: refused with its body unread, the answer sent; what the client still sends is
  // read and dropped until it stops, so the answer is not lost to a reset.
  enum class State { reading, working, writing, draining } state = State::reading;
  std::string in;
  size_t head_len = 0;  // 0 until the head is complete
  size_t need = 0;      // head and body, once the head is known
  // Set at the first bytes of a head, so that later bytes can't extend its deadline.
  bool started = false;
  std::string out;
  size_t sent = 0;
  bool close_after = false;
  bool drain_after = false;
  int served = 0;
  // Its limit depends on the phase: idle, head, body, write or linger. It is ignored while
  // working.
  Clock::time_point deadline;
};

struct Job {
  uint64_t id;
  std::string request, peer;
  int port;
  bool close;
};

struct Done {
  uint64_t id;
  std::string response;
  bool close;
};

}  // namespace

// Names are stored in lower case, so pass name in lower case. Among repeated headers the first
// wins.
std::optional<std::string> RequestHead::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k == name) return v;
  return std::nullopt;
}

std::string raw_response(const Reply& r, bool close) {
  std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
  bool typed = false;
  for (const auto& [k, v] : r.headers) {
    out += k + ": " + v + "\r\n";
    typed = typed || lower(k) == "content-type";
  }
  if (!typed && !r.body.empty()) out += "Content-Type: application/json\r\n";
  // Written even for an empty body, as a client on a kept connection needs it to find the end of
  // the response.
  out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  if (close) out += "Connection: close\r\n";
  return out + "\r\n" + r.body;
}

struct Front::Impl {
  FrontLimits limits;
  Check check;
  Serve serve;
  int listen_fd = -1;
  int wake_fd = -1;
  std::atomic<bool> running{false};

  // Guards jobs, done and stopping.
  std::mutex mutex;
  std::condition_variable jobs_ready;
  std::deque<Job> jobs;
  std::vector<Done> done;
  bool stopping = false;
  std::vector<std::thread> workers;

  std::map<uint64_t, Connection> conns;
  // Open connections for each peer address; an entry is erased when its count reaches 0, so the
  // map doesn't keep old addresses.
  std::map<std::string, int> per_address;
  uint64_t next_id = 1;

  // Makes the eventfd readable, which ends the loop's poll. Several wakes before a read merge into
  // one.
  void wake() {
    uint64_t one = 1;
    (void)!::write(wake_fd, &one, sizeof one);
  }

  void work() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex);
        jobs_ready.wait(lock, [&] { return stopping || !jobs.empty(); });
        // Checked before the queue, so jobs still waiting at shutdown are abandoned.
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      bool close = job.close;
      std::string response;
      // An exception escaping a thread would end the process, so it becomes a 500 that also closes
      // the connection.
      try {
        response = serve(job.request, job.peer, job.port, close);
      } catch (const std::exception&) {
        response = raw_response(error_reply(500, "unexpected_failure", "Internal server error"), true);
        close = true;
      }
      {
        std::lock_guard lock(mutex);
        done.push_back({job.id, std::move(response), close});
      }
      wake();
    }
  }

  // Destroys the Connection, so callers return without touching it again. id is taken by value
  // because c.id would vanish with the erased entry.
  void drop(uint64_t id) {
    auto it = conns.find(id);
    if (it == conns.end()) return;
    ::close(it->second.fd);
    if (--per_address[it->second.peer] == 0) per_address.erase(it->second.peer);
    conns.erase(it);
  }

  // Only stores the bytes; write_to sends them once poll reports the socket writable.
  void respond(Connection& c, std::string bytes, bool close) {
    c.state = Connection::State::writing;
    c.out = std::move(bytes);
    c.sent = 0;
    c.close_after = close;
    c.deadline = Clock::now() + limits.write;
  }

  void refuse(Connection& c, const Reply& r) {
    respond(c, raw_response(r, true), true);
    c.drain_after = true;
  }

  // Takes one chunk for each poll event and ends when the peer closes or fails; otherwise expire
  // ends it at the linger deadline.
  void drain(Connection& c) {
    char scratch[64 * 1024];
    ssize_t n = ::recv(c.fd, scratch, sizeof scratch, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) drop(c.id);
  }

  // Moves a reading connection on as far as the bytes it holds allow.
  void advance(Connection& c) {
    auto now = Clock::now();
    if (c.head_len == 0) {
      size_t end = c.in.find("\r\n\r\n");
      if (end == std::string::npos) {
        if (c.in.size() > limits.max_head)
          return refuse(c, error_reply(431, "request_header_fields_too_large", "Request head too large"));
        // The head's time limit runs from its first bytes and replaces the idle one, so sending
        // slowly gains no time.
        if (!c.in.empty() && !c.started) {
          c.started = true;
          c.deadline = now + limits.head;
        }
        return;
      }
      auto head = parse_head(c.in, end);
      if (!head) return refuse(c, error_reply(400, "bad_request", "Malformed request head"));
      // parse_head may have removed a line, which makes end stale, so the terminator is searched
      // for again. The 4 counts its two CRLFs.
      c.head_len = c.in.find("\r\n\r\n") + 4;
      // Body size is known here only from Content-Length, so other framing is refused.
      if (head->header("transfer-encoding"))
        return refuse(c, error_reply(411, "length_required", "A request body needs a Content-Length"));
      // Runs on the head alone, so a request can be refused before its body is read.
      if (auto refusal = check(*head)) return refuse(c, *refusal);
      // A head of 200 bytes with Content-Length 50 gives need = 250.
      c.need = c.head_len + head->content_length;
      c.deadline = now + limits.body;
      // Skipped when the whole body has already arrived, as the client is then no longer waiting.
      if (head->header("expect") && c.in.size() < c.need) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        (void)!::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
      }
    }
    if (c.in.size() < c.need) return;

    // Takes the socket out of polling until the answer is ready, so a connection has one request
    // in service at a time and answers keep their order.
    c.state = Connection::State::working;
    // With a limit of 100, the hundredth request is marked to close the connection.
    bool close = ++c.served >= limits.requests_per_connection;
    {
      std::lock_guard lock(mutex);
      jobs.push_back({c.id, c.in.substr(0, c.need), c.peer, c.port, close});
    }
    jobs_ready.notify_one();
    // Bytes past need start the next request and stay in the buffer.
    c.in.erase(0, c.need);
    c.head_len = c.need = 0;
    c.started = false;
  }

  void read_from(Connection& c) {
    // Once the head is known, never read past the current request.
    size_t want = c.head_len ? c.need - c.in.size() : limits.max_head + 4 - c.in.size();
    // The lower bound matters because a zero-length recv returns 0, which would look like a closed
    // peer. With max_head 8192 and 1000 bytes held, want is 7196, within the 64 KiB cap.
    want = std::clamp<size_t>(want, 1, 64 * 1024);
    size_t old = c.in.size();
    c.in.resize(old + want);
    ssize_t n = ::recv(c.fd, c.in.data() + old, want, 0);
    c.in.resize(old + (n > 0 ? static_cast<size_t>(n) : 0));
    // A 0 means the peer closed. EAGAIN, EWOULDBLOCK and EINTR only mean no data now, so the
    // connection waits for the next poll.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
      return drop(c.id);
    if (n > 0) advance(c);
  }

  // A send may take only part of the response; sent records the progress and the next writable
  // event continues from there.
  void write_to(Connection& c) {
    ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return drop(c.id);
    if (n > 0) c.sent += static_cast<size_t>(n);
    if (c.sent < c.out.size()) return;
    // Only the sending side is shut: the client sees the end of the answer while drain still reads
    // its remaining bytes.
    if (c.close_after && c.drain_after) {
      ::shutdown(c.fd, SHUT_WR);
      c.state = Connection::State::draining;
      c.deadline = Clock::now() + limits.linger;
      return;
    }
    if (c.close_after) return drop(c.id);
    c.out.clear();
    c.out.shrink_to_fit();
    c.state = Connection::State::reading;
    c.deadline = Clock::now() + limits.idle;
    // These bytes have left the socket, so poll may never report them; without this call the
    // request could sit until its deadline.
    if (!c.in.empty()) advance(c);  // the next request arrived with the last one
  }

  // Accepts until the non-blocking socket has no more to give, so one poll event can admit several
  // clients.
  void accept_all() {
    while (true) {
      sockaddr_storage addr{};
      socklen_t len = sizeof addr;
      int fd = ::accept4(listen_fd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) return;
      char host[NI_MAXHOST] = "", serv[NI_MAXSERV] = "";
      getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                  NI_NUMERICHOST | NI_NUMERICSERV);
      std::string peer = host;
      if (static_cast<int>(conns.size()) >= limits.max_connections ||
          per_address[peer] >= limits.per_address) {
        // The lookup in the condition may have created a zero entry, which is removed again.
        if (per_address[peer] == 0) per_address.erase(peer);
        // Sent once without waiting, as this socket never enters conns.
        std::string r = raw_response(error_reply(503, "too_many_connections", "Too many connections"), true);
        (void)!::send(fd, r.data(), r.size(), MSG_NOSIGNAL);
        ::close(fd);
        continue;
      }
      int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      ++per_address[peer];
      uint64_t id = next_id++;
      Connection c;
      c.id = id;
      c.fd = fd;
      c.peer = peer;
      // The client's port; NI_NUMERICSERV makes serv a decimal number.
      c.port = std::atoi(serv);
      c.deadline = Clock::now() + limits.idle;
      conns.emplace(id, std::move(c));
    }
  }

  void collect_done() {
    // The counter is cleared before the queue is taken. A response added after the swap wakes the
    // loop again, so none is left behind.
    uint64_t n;
    (void)!::read(wake_fd, &n, sizeof n);
    std::vector<Done> finished;
    {
      std::lock_guard lock(mutex);
      finished.swap(done);
    }
    for (auto& d : finished) {
      auto it = conns.find(d.id);
      if (it != conns.end()) respond(it->second, std::move(d.response), d.close);
    }
  }

  // Late ids are gathered first because drop erases from the map being walked. Working connections
  // are exempt, however long serve takes.
  void expire() {
    auto now = Clock::now();
    std::vector<uint64_t> late;
    for (auto& [id, c] : conns)
      if (c.state != Connection::State::working && c.deadline <= now) late.push_back(id);
    for (auto id : late) drop(id);
  }

  void loop() {
    std::vector<pollfd> fds;
    std::vector<uint64_t> ids;
    while (running) {
      fds.clear();
      ids.clear();
      fds.push_back({wake_fd, POLLIN, 0});
      fds.push_back({listen_fd, POLLIN, 0});
      // Poll sleeps at most about a second, or less if a deadline is nearer.
      auto next = Clock::now() + std::chrono::seconds(1);
      for (auto& [id, c] : conns) {
        if (c.state == Connection::State::working) continue;
        fds.push_back({c.fd, static_cast<short>(c.state == Connection::State::writing ? POLLOUT : POLLIN), 0});
        // ids runs parallel to fds after its two fixed entries, hence ids[i - 2] below.
        ids.push_back(id);
        next = std::min(next, c.deadline);
      }
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
      // The cast drops fractions, so 4.6 ms becomes 4 and the added 1 makes it 5. Without it, poll
      // could return just before a deadline and spin. A deadline already past counts as 0.
      int ready = ::poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(wait, 0) + 1));
      if (ready < 0 && errno != EINTR) throw std::runtime_error("poll failed");
      if (fds[0].revents) collect_done();
      if (fds[1].revents) accept_all();
      for (size_t i = 2; i < fds.size(); ++i) {
        if (!fds[i].revents) continue;
        auto it = conns.find(ids[i - 2]);
        if (it == conns.end()) continue;
        Connection& c = it->second;
        if (c.state == Connection::State::reading) read_from(c);
        else if (c.state == Connection::State::writing) write_to(c);
        else if (c.state == Connection::State::draining) drain(c);
      }
      expire();
    }
  }
};

Front::Front(FrontLimits limits, Check check, Serve serve) : impl_(new Impl) {
  impl_->limits = limits;
  impl_->check = std::move(check);
  impl_->serve = std::move(serve);
  impl_->wake_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (impl_->wake_fd < 0) throw std::runtime_error("eventfd failed");
}

// stopping is set under the mutex so that a worker about to wait can't miss it. Workers are joined
// before wake_fd is closed because they still write to it.
Front::~Front() {
  stop();
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->jobs_ready.notify_all();
  for (auto& t : impl_->workers) t.join();
  for (auto& [id, c] : impl_->conns) ::close(c.fd);
  if (impl_->listen_fd >= 0) ::close(impl_->listen_fd);
  ::close(impl_->wake_fd);
  delete impl_;
}

// Accepts numeric addresses only, IPv4 or IPv6, and listens on the first result. It returns the
// port really bound, so passing 0 yields the one the system picked.
int Front::bind(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("cannot resolve " + host);
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, freeaddrinfo);
  int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int one = 1;
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (fd < 0 || ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  }
  impl_->listen_fd = fd;
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                          : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
}

// Starts the workers, then blocks in the loop on the calling thread until stop is called.
void Front::run() {
  if (impl_->listen_fd < 0) throw std::runtime_error("run() before bind()");
  impl_->running = true;
  for (int i = 0; i < impl_->limits.workers; ++i) impl_->workers.emplace_back([this] { impl_->work(); });
  impl_->loop();
}

// The flag is cleared before the wake, so the loop sees it when poll returns. It takes no lock and
// may be called from another thread.
void Front::stop() {
  impl_->running = false;
  impl_->wake();
}

}  // namespace standin
