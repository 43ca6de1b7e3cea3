// Vault benchmarks (not a test): records_write of 1,000 upserts and records_list of 10,000
// records on SQLCipher against the same code on an unkeyed SQLite database (the floor),
// vault_open, and one Argon2id derivation with the default parameters. Prints median times;
// the ratios are medians of runs taken side by side.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "vault/keys/crypto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery_key.hpp"
#include "vault/store/db.hpp"
#include "vault/store/records.hpp"
#include "vault/store/store.hpp"

namespace {

using namespace tessarin;
using Clock = std::chrono::steady_clock;

// Elapsed time comes from the steady clock, so a change of the system time during a run cannot
// distort a figure.
double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median of `rounds` runs of `body`; `setup` runs untimed before each.
double median_ms(int rounds, const std::function<void()>& setup, const std::function<void()>& body) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    setup();
    auto start = Clock::now();
    body();
    times.push_back(ms_since(start));
  }
  std::sort(times.begin(), times.end());
  // With 7 rounds the index is 7 / 2 = 3, the fourth of the sorted times and so the true median.
  // An even count would give the upper of the two middle values, and rounds must be at least 1 for
  // there to be an element to read.
  return times[times.size() / 2];
}

// The round is part of each id, so batches of different rounds never share one: round 2 gives
// r-2-0, r-2-1 and so on. Every fifth record is a payment, which makes 200 payments and 800
// sources in a batch of 1,000.
std::vector<vault::StoredRecord> make_records(int count, int round) {
  std::vector<vault::StoredRecord> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    nlohmann::json data = {{"kind", "card"},          {"name", "Bonus Kart " + std::to_string(i)},
                           {"limit_minor", 5000000 + i}, {"statement_day", 1 + i % 28},
                           {"due_rule", {{"type", "offset"}, {"days", 10}}}, {"round", round},
                           {"note", "Aylık ödeme planı ş ğ ü"}};
    out.push_back({i % 5 == 0 ? "payments" : "sources", "r-" + std::to_string(round) + "-" + std::to_string(i),
                   std::move(data)});
  }
  return out;
}

// The floor: the same schema and record code on a plain SQLite file with no key.
vault::Database open_unkeyed(const std::filesystem::path& path) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  vault::Database db(handle);
  db.execute("PRAGMA secure_delete = ON; PRAGMA foreign_keys = ON;");
  vault::migrate_schema(db);
  return db;
}

struct Pair {
  double keyed;
  double floor;
  double ratio;  // median of the ratios of runs taken side by side
};

double median(std::vector<double> xs) {
  std::sort(xs.begin(), xs.end());
  return xs[xs.size() / 2];
}

// The two databases in turn, run by run, so a machine whose speed drifts weighs on both alike.
Pair side_by_side(int rounds, const std::function<double()>& keyed, const std::function<double()>& floor) {
  std::vector<double> k, f, r;
  for (int i = 0; i < rounds; ++i) {
    k.push_back(keyed());
    f.push_back(floor());
    r.push_back(k.back() / f.back());
  }
  return {median(k), median(f), median(r)};
}

// Seven batches of new records, as the figures before side-by-side runs were taken; the listing
// does not grow the table, so it takes more runs.
constexpr int kWriteRounds = 7;
constexpr int kListRounds = 15;

Pair bench_write(const test::TempDir& dir, const vault::Key& key, test::FixedClock& clock) {
  vault::Database keyed = vault::open_database(dir / "w-keyed.db", key.span(), true);
  vault::Database floor = open_unkeyed(dir / "w-floor.db");
  int round = 0;
  auto run = [&](vault::Database& db) {
    std::vector<vault::StoredRecord> batch = make_records(1000, ++round);
    auto start = Clock::now();
    vault::write_records(db, batch, {}, clock);
    return ms_since(start);
  };
  return side_by_side(kWriteRounds, [&] { return run(keyed); }, [&] { return run(floor); });
}

Pair bench_list(const test::TempDir& dir, const vault::Key& key, test::FixedClock& clock) {
  vault::Database keyed = vault::open_database(dir / "l-keyed.db", key.span(), true);
  vault::Database floor = open_unkeyed(dir / "l-floor.db");
  for (int r = 0; r < 10; ++r) {
    vault::write_records(keyed, make_records(1000, r), {}, clock);
    vault::write_records(floor, make_records(1000, r), {}, clock);
  }
  auto run = [&](vault::Database& db) {
    auto start = Clock::now();
    std::size_t n = vault::list_records(db).size();
    const double t = ms_since(start);
    if (n != 10000) std::fprintf(stderr, "expected 10000 records, got %zu\n", n);
    return t;
  };
  return side_by_side(kListRounds, [&] { return run(keyed); }, [&] { return run(floor); });
}

}  // namespace

int main() {
  test::TempDir dir;
  test::FakeWorld world;
  vault::Key key = vault::random_key(world.random);

  const Pair write = bench_write(dir, key, world.clock);
  const Pair list = bench_list(dir, key, world.clock);
  std::printf("records_write 1,000 upserts:  SQLCipher %8.2f ms   unkeyed SQLite %8.2f ms   ratio %.2f\n",
              write.keyed, write.floor, write.ratio);
  std::printf("records_list 10,000 records:  SQLCipher %8.2f ms   unkeyed SQLite %8.2f ms   ratio %.2f\n",
              list.keyed, list.floor, list.ratio);

  // vault_open on a vault of 10,000 records; the device secret is held in memory here, so the
  // figure is the vault's own work (key file, unwrap, database open and schema check).
  const auto vault_dir = dir / "vault";
  {
    const vault::Key amk = vault::random_key(world.random);
    vault::SecretString rk = vault::generate_recovery_key(world.random);
    const std::uint8_t salt[16] = {};
    vault::RecoveryWrap wrap = vault::build_recovery_wrap(world.env(), amk, rk.view(), salt, vault::KdfParams{8, 1, 1});
    std::vector<vault::StoredRecord> all;
    for (int r = 0; r < 10; ++r)
      for (auto& rec : make_records(1000, r)) all.push_back(std::move(rec));
    vault::create_vault_files(world.env(), vault_dir, amk, std::move(wrap), all);
  }
  vault::VaultState state(vault_dir);
  auto first = Clock::now();
  vault::vault_open(world.env(), state);
  const double first_open = ms_since(first);
  const double open = median_ms(9, [&] { vault::close_vault(state); }, [&] { vault::vault_open(world.env(), state); });
  std::printf("vault_open (10,000 records):  %8.2f ms; first of the day with its automatic backup %.2f ms\n", open,
              first_open);

  vault::SecretString rk = vault::generate_recovery_key(world.random);
  const std::uint8_t salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const double argon = median_ms(3, [] {}, [&] { vault::derive_recovery_kek(rk.view(), salt, vault::KdfParams{}); });
  std::printf("Argon2id (64 MiB, t=3, p=1):  %8.2f ms\n", argon);
  return 0;
}
