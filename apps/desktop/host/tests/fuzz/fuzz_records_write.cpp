// records_write from argument text to the database: the argument reader, the record rules,
// the stored form and the batch itself must never crash, and what is stored must read back
// as the value that was sent.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/error.hpp"
#include "base/secret.hpp"
#include "lib/records_args.hpp"
#include "platform/clock.hpp"
#include "vault/store/db.hpp"
#include "vault/store/records.hpp"

namespace {

using namespace tessarin;

class EpochClock : public platform::Clock {
 public:
  platform::TimePoint now() const override { return platform::TimePoint{}; }
};

vault::Database& database() {
  static vault::Key key;
  static vault::Database db = vault::open_database(":memory:", key.span(), true);
  return db;
}

void check_stored_form(const nlohmann::json& data) {
  const std::string text = vault::serialize_data(data, vault::ErrorCode::invalid_input);
  const nlohmann::json back = nlohmann::json::parse(text);
  if (!vault::json_equal(back, data) || vault::serialize_data(back, vault::ErrorCode::invalid_input) != text)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  static EpochClock clock;
  try {
    const lib::Args args = lib::Args::parse("records_write", text);
    const lib::WriteBatch batch = lib::read_write_batch(args.root());
    for (const auto& u : batch.upserts)
      if (u.data.is_object()) check_stored_form(u.data);
    vault::write_records(database(), batch.upserts, batch.deletes, clock);
    for (const auto& r : vault::list_records(database())) check_stored_form(r.data);
  } catch (const lib::ArgumentError&) {
  } catch (const vault::VaultError&) {
  }
  // Each input starts from an empty table: kept rows would make every later run list them all
  // again, slowing the fuzzer down the longer it runs, and make a finding depend on its history.
  database().execute("DELETE FROM records");
  return 0;
}
