#pragma once
// Reading the arguments of records_write: {upserts: [StoredRecord], deletes: [RecordKey]}.
// Members other than the listed ones are ignored; a missing member, a wrong type or a member
// given twice is the framework's ArgumentError.
#include <vector>

#include "lib/args.hpp"
#include "vault/store/records.hpp"

namespace tessarin::lib {

struct WriteBatch {
  std::vector<vault::StoredRecord> upserts;
  std::vector<vault::RecordKey> deletes;
};

WriteBatch read_write_batch(const ArgObject& args);

// {entity, id, data} in this order, as records_list answers.
Json record_json(vault::StoredRecord&& record);

}  // namespace tessarin::lib
