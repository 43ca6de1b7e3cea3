/*
 * Wraps libpq handles in types that release them on scope exit. Result owns a query's answer and
 * Connection owns the link to the server. Transaction and Pool::Lease hold references, so the
 * Connection must outlive the Transaction and the Pool must outlive its leases.
 */
#pragma once
#include <libpq-fe.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

using Param = std::optional<std::string>;  // nullopt binds SQL NULL
using Params = std::vector<Param>;

// what() returns the message; the other fields are empty when the server sent none.
struct DbError : std::runtime_error {
  DbError(std::string sqlstate, const std::string& message, std::string detail, std::string hint)
      : std::runtime_error(message),
        sqlstate(std::move(sqlstate)), detail(std::move(detail)), hint(std::move(hint)) {}
  std::string sqlstate, detail, hint;
};

class Result {
 public:
  explicit Result(PGresult* r) : r_(r, PQclear) {}
  int rows() const { return PQntuples(r_.get()); }
  bool is_null(int row, int col) const { return PQgetisnull(r_.get(), row, col); }
  // SQL NULL also reads as an empty string here, so call is_null first where the difference
  // matters.
  std::string text(int row, int col) const { return PQgetvalue(r_.get(), row, col); }
  const PGresult* get() const { return r_.get(); }

 private:
  std::unique_ptr<PGresult, decltype(&PQclear)> r_;
};

// Copying is deleted because two owners would both call PQfinish on one handle.
class Connection {
 public:
  explicit Connection(const std::string& conninfo);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Every value travels as a bound text parameter; the SQL text never holds input.
  Result exec(const std::string& sql, const Params& params = {});
  bool healthy() const;
  void reset();

 private:
  PGconn* conn_;
};

// A transaction on a connection; rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Connection& c);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  Result exec(const std::string& sql, const Params& params = {}) { return c_.exec(sql, params); }
  void commit();

 private:
  Connection& c_;
  bool done_ = false;
};

class Pool {
 public:
  Pool(const std::string& conninfo, int size);

  // Lends one connection and returns it on destruction, also when an exception unwinds. It can't
  // be copied or moved; acquire builds it directly in the caller's variable.
  class Lease {
   public:
    Lease(Pool& p, std::unique_ptr<Connection> c) : pool_(p), conn_(std::move(c)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.give_back(std::move(conn_)); }
    Connection& operator*() { return *conn_; }
    Connection* operator->() { return conn_.get(); }

   private:
    Pool& pool_;
    std::unique_ptr<Connection> conn_;
  };

  Lease acquire();

 private:
  void give_back(std::unique_ptr<Connection> c);
  std::mutex mutex_;
  std::condition_variable available_;
  // Guarded by mutex_; leased connections are absent from it until they come back.
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace standin
