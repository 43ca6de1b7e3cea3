/*
 * Runs SQL through libpq and shares a fixed set of connections between threads. A caller leases a
 * connection from Pool, opens a Transaction on it, runs statements and commits. Leaving scope
 * early rolls back and returns the connection, so the Transaction must end before its Lease.
 * Failed statements surface as DbError.
 */
#include "db.hpp"

namespace standin {
namespace {

std::string field(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  return v ? v : "";
}

}  // namespace

Connection::Connection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
  // PQconnectdb can hand back an object even for a failed attempt. The message is copied before
  // PQfinish frees it, and the destructor won't run after this throw.
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string msg = PQerrorMessage(conn_);
    PQfinish(conn_);
    throw std::runtime_error("database connection failed: " + msg);
  }
}

Connection::~Connection() { PQfinish(conn_); }

bool Connection::healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

void Connection::reset() { PQreset(conn_); }

Result Connection::exec(const std::string& sql, const Params& params) {
  // These pointers borrow from params, which outlives the blocking call below.
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& p : params) {
    // libpq takes C strings: a value with a NUL would silently end there. The database
    // refuses NUL in text anyway, so refuse it the way it would.
    if (p && p->find('\0') != std::string::npos)
      throw DbError("22021", "invalid byte sequence for encoding \"UTF8\": 0x00", "", "");
    values.push_back(p ? p->c_str() : nullptr);
  }
  Result r(PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                        values.data(), nullptr, nullptr, 0));
  const PGresult* raw = r.get();
  ExecStatusType st = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return r;
  if (!raw) throw DbError("08006", PQerrorMessage(conn_), "", "");
  throw DbError(field(raw, PG_DIAG_SQLSTATE), field(raw, PG_DIAG_MESSAGE_PRIMARY),
                field(raw, PG_DIAG_MESSAGE_DETAIL), field(raw, PG_DIAG_MESSAGE_HINT));
}

Transaction::Transaction(Connection& c) : c_(c) { c_.exec("begin"); }

Transaction::~Transaction() {
  if (!done_ && c_.healthy()) c_.exec("rollback");
}

// done_ is set after exec returns, so a commit that throws still leads to a rollback.
void Transaction::commit() {
  c_.exec("commit");
  done_ = true;
}

Pool::Pool(const std::string& conninfo, int size) {
  for (int i = 0; i < size; ++i) idle_.push_back(std::make_unique<Connection>(conninfo));
}

Pool::Lease Pool::acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [&] { return !idle_.empty(); });
  auto c = std::move(idle_.back());
  idle_.pop_back();
  // Reconnecting can be slow, so it happens without holding up other threads.
  lock.unlock();
  if (!c->healthy()) c->reset();
  return Lease(*this, std::move(c));
}

void Pool::give_back(std::unique_ptr<Connection> c) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(c));
  }
  available_.notify_one();
}

}  // namespace standin
