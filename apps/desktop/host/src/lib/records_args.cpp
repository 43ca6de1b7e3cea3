/*
 * Converts between command JSON and the vault's record types.
 */
#include "lib/records_args.hpp"

namespace tessarin::lib {

WriteBatch read_write_batch(const ArgObject& args) {
  WriteBatch batch;
  // The conversion to nlohmann::json sorts object keys: {"b":1,"a":2} is stored as {"a":2,"b":1},
  // and record_json later answers it in that order.
  for (const ArgObject& o : args.objects("upserts"))
    batch.upserts.push_back({o.string("entity"), o.string("id"), nlohmann::json(o.value("data"))});
  for (const ArgObject& o : args.objects("deletes")) batch.deletes.push_back({o.string("entity"), o.string("id")});
  return batch;
}

Json record_json(const vault::StoredRecord& record) {
  Json out = Json::object();
  out["entity"] = record.entity;
  out["id"] = record.id;
  out["data"] = Json(record.data);
  return out;
}

}  // namespace tessarin::lib
