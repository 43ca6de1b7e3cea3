#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "db.hpp"
#include "target.hpp"

namespace standin {

// The tables the data service exposes, with every column a request may name. Nothing
// outside these lists ever reaches the SQL text.
struct TableSpec {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> key;
  bool has(std::string_view column) const;
};
const TableSpec* find_table(std::string_view name);

// A refusal with the status and the error body's code.
struct RestError : std::runtime_error {
  RestError(int status, std::string code, const std::string& message)
      : std::runtime_error(message), status(status), code(std::move(code)) {}
  int status;
  std::string code;
};

struct Prefer {
  bool representation = false;
  enum class Resolution { none, merge, ignore } resolution = Resolution::none;
  bool count = false;            // count=exact (planned and estimated count exactly too)
  bool missing_default = false;  // keys a row leaves out take the column default
};
Prefer parse_prefer(std::string_view header);

// One statement; when it yields rows it yields one row: a JSON array text and the number of
// rows in it.
struct Statement {
  std::string sql;
  Params params;
  bool yields_rows = false;
};

Statement build_select(const TableSpec& table, const Target& target);
Statement build_insert(const TableSpec& table, const Target& target, const Prefer& prefer,
                       const std::string& body);
Statement build_update(const TableSpec& table, const Target& target, const Prefer& prefer,
                       const std::string& body);
// The number of rows the filters select, ignoring limit and offset.
Statement build_count(const TableSpec& table, const Target& target);
Statement build_delete(const TableSpec& table, const Target& target, const Prefer& prefer);

}  // namespace standin
