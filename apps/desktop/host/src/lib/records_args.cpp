/*
 * Converts between the JSON of the command channel and the store's record types, in both
 * directions.
 */
#include "lib/records_args.hpp"

namespace tessarin::lib {

WriteBatch read_write_batch(const ArgObject& args) {
  WriteBatch batch;
  // The plain json type sorts object members by key, so the order the page sent inside data is not
  // kept.
  for (const ArgObject& o : args.objects("upserts"))
    batch.upserts.push_back({o.string("entity"), o.string("id"), nlohmann::json(o.value("data"))});
  for (const ArgObject& o : args.objects("deletes")) batch.deletes.push_back({o.string("entity"), o.string("id")});
  return batch;
}

Json record_json(vault::StoredRecord&& record) {
  Json out = Json::object();
  out["entity"] = std::move(record.entity);
  out["id"] = std::move(record.id);
  out["data"] = std::move(record.data);
  return out;
}

}  // namespace tessarin::lib
