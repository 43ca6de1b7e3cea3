/*
 * Turns request text into a JSON tree and hands out typed views of it. A SAX builder fills the
 * tree and records repeated members as pairs of container pointer and key; Args owns both, and
 * ArgObject looks a member up in the tree and then in that set. A repeat is therefore reported
 * only when that member is read. Views point at the Args object and into its tree, so they are
 * usable only while that Args stays alive and in place.
 */
#include "lib/args.hpp"

#include <sodium.h>

#include <unordered_set>

namespace tessarin::lib {
namespace {

// Deeper documents are refused: they serve no command and would recurse deeply later on.
constexpr std::size_t kMaxDepth = 256;

// Escapes a key as one JSON pointer segment, so a slash inside a key can't pass for a nesting
// level: "a/b~c" becomes "a~1b~0c".
std::string pointer_token(std::string_view key) {
  std::string token;
  for (char c : key) {
    if (c == '~') token += "~0";
    else if (c == '/') token += "~1";
    else token += c;
  }
  return token;
}

// Builds the document like the library's own parser, but notes every member given twice
// (the later value wins, as in the plain parse).
class Builder final : public nlohmann::json_sax<Json> {
 public:
  Json root;
  std::set<std::pair<std::string, std::string>> duplicates;
  std::string error;

  bool null() override { return put(nullptr) != nullptr; }
  bool boolean(bool value) override { return put(value) != nullptr; }
  bool number_integer(number_integer_t value) override { return put(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override { return put(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) override { return put(value) != nullptr; }
  bool string(string_t& value) override { return put(std::move(value)) != nullptr; }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return open(Json::object()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }

  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    // insert fails on the second sighting of a key in the same object. The pair names the
    // containing object, not the member, which is how duplicated() asks for it.
    if (!frame.keys.insert(key).second) duplicates.emplace(pointer(), key);
    frame.pending = key;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error = ex.what();
    return false;
  }

 private:
  struct Frame {
    Json* value;
    std::string token;  // this container's place in its parent
    std::unordered_set<std::string> keys;
    std::string pending;
  };

  // Inserts a value at the current place and returns where it now lives. A parent never grows
  // while one of its children is open, so the address stays valid while that child is filled.
  Json* put(Json value) {
    if (frames_.empty()) {
      root = std::move(value);
      return &root;
    }
    Frame& frame = frames_.back();
    // Assigning through operator[] replaces the value of a repeated key, which is what makes the
    // later one win.
    if (frame.value->is_object()) return &((*frame.value)[frame.pending] = std::move(value));
    frame.value->push_back(std::move(value));
    return &frame.value->back();
  }

  bool open(Json container) {
    // 256 open containers are accepted and the next is refused before it is inserted. Returning
    // false stops the parser without a parse_error call, so the text is set here.
    if (frames_.size() >= kMaxDepth) {
      error = "the arguments are nested too deeply";
      return false;
    }
    std::string token;
    if (!frames_.empty()) {
      const Frame& parent = frames_.back();
      // Taken before put() adds the container: the array's size is then the new element's index,
      // "2" for the third one. Afterwards it would be one too high.
      token = parent.value->is_object() ? pointer_token(parent.pending) : std::to_string(parent.value->size());
    }
    Json* slot = put(std::move(container));
    frames_.push_back(Frame{slot, std::move(token), {}, {}});
    return true;
  }

  bool close() {
    frames_.pop_back();
    return true;
  }

  std::string pointer() const {
    std::string text;
    // Starts at 1 because the outermost container has no place in a parent; its pointer is "".
    // Inside the first record of "list" under "args" the result is "/args/list/0".
    for (std::size_t i = 1; i < frames_.size(); ++i) text += "/" + frames_[i].token;
    return text;
  }

  std::vector<Frame> frames_;
};

const Json& empty_object() {
  static const Json empty = Json::object();
  return empty;
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a number";
  }
}

}  // namespace

// root_value_ is initialised from value_, so value_ must stay declared before it. The tree lives
// on the heap, so root_value_ remains correct when the Args is moved.
Args::Args(std::string command, Json value, std::set<std::pair<std::string, std::string>> duplicates)
    : command_(std::move(command)),
      value_(std::make_unique<Json>(std::move(value))),
      root_value_(value_.get()),
      duplicates_(std::move(duplicates)) {}

Args::~Args() {
  // A moved-from Args has no tree left to wipe.
  if (value_) wipe_strings(*value_);
}

Args Args::parse(std::string_view command, std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return from(command, Json::object());
  Builder builder;
  if (!Json::sax_parse(text, &builder)) {
    // No Args owns the partial tree yet, so its destructor can't wipe the strings read before the
    // error.
    wipe_strings(builder.root);
    throw ArgumentError("invalid args for command `" + std::string(command) + "`: " + builder.error);
  }
  return Args(std::string(command), std::move(builder.root), std::move(builder.duplicates));
}

Args Args::parse_request(std::string_view text) {
  Builder builder;
  if (!Json::sax_parse(text, &builder)) {
    wipe_strings(builder.root);
    throw ArgumentError("invalid request: " + builder.error);
  }
  const Json& line = builder.root;
  // The order of the tests matters: operator[] on a const object requires the key to exist.
  if (!line.is_object() || !line.contains("cmd") || !line["cmd"].is_string()) {
    wipe_strings(builder.root);
    throw ArgumentError("invalid request: expected {\"cmd\": NAME, \"args\": {...}}");
  }
  std::string command = line["cmd"].get<std::string>();
  // Has to be read before the tree is moved out on the next line, because line refers to
  // builder.root.
  bool has_args = line.contains("args");
  Args args(std::move(command), std::move(builder.root), std::move(builder.duplicates));
  if (has_args) {
    // Duplicates were recorded with pointers from the top of the request line, so views must start
    // at "/args" to match them. A value here that is not an object is reported at the first member
    // read.
    args.root_ = "/args";
    args.root_value_ = &args.value_->at("args");
  } else {
    // The shared empty object lives as long as the process, so pointing at it needs no ownership.
    args.root_value_ = &empty_object();
  }
  return args;
}

Args Args::from(std::string_view command, Json value) { return Args(std::string(command), std::move(value), {}); }

bool Args::duplicated(const std::string& pointer, std::string_view key) const {
  return duplicates_.count({pointer, std::string(key)}) > 0;
}

// Drops the root prefix: with root "/args", pointer "/args/list/0" and key "id" give "list/0/id".
// The pointer must lie at or below root_, or substr could throw.
std::string Args::display_name(const std::string& pointer, std::string_view key) const {
  std::string below = pointer.substr(root_.size());
  return below.empty() ? std::string(key) : below.substr(1) + "/" + std::string(key);
}

void ArgObject::fail(std::string_view key, std::string_view reason) const {
  throw ArgumentError("invalid args `" + owner_->display_name(pointer_, key) + "` for command `" + owner_->command() + "`: " +
                      std::string(reason));
}

const Json& ArgObject::member(std::string_view key) const {
  if (!value_->is_object()) fail(key, "expected an object, found " + describe(*value_));
  auto found = value_->find(key);
  if (found == value_->end()) fail(key, "missing required key `" + std::string(key) + "`");
  // Checked whatever the value is, so even two identical values are refused.
  if (owner_->duplicated(pointer_, key)) fail(key, "duplicate field `" + std::string(key) + "`");
  return *found;
}

const std::string& ArgObject::string(std::string_view key) const {
  const Json& found = member(key);
  if (!found.is_string()) fail(key, "invalid type: " + describe(found) + ", expected a string");
  return found.get_ref<const std::string&>();
}

std::optional<std::reference_wrapper<const std::string>> ArgObject::optional_string(std::string_view key) const {
  // Absence is settled before member(), which would throw for it. A non-object still goes on to
  // member() to get its error, and a repeated key fails even when its value is null.
  if (value_->is_object() && !value_->contains(key)) return std::nullopt;
  const Json& found = member(key);
  if (found.is_null()) return std::nullopt;
  if (!found.is_string()) fail(key, "invalid type: " + describe(found) + ", expected a string or null");
  return std::cref(found.get_ref<const std::string&>());
}

const Json& ArgObject::array(std::string_view key) const {
  const Json& found = member(key);
  if (!found.is_array()) fail(key, "invalid type: " + describe(found) + ", expected an array");
  return found;
}

std::vector<ArgObject> ArgObject::objects(std::string_view key) const {
  const Json& list = array(key);
  std::vector<ArgObject> result;
  result.reserve(list.size());
  // The escaped key keeps this pointer equal to the one the builder recorded, while the name used
  // in errors keeps the key as written.
  const std::string base = pointer_ + "/" + pointer_token(key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string name = std::string(key) + "/" + std::to_string(i);
    // One element of the wrong type fails the whole call, so no partial list is returned.
    if (!list[i].is_object()) fail(name, "invalid type: " + describe(list[i]) + ", expected an object");
    result.push_back(ArgObject(*owner_, list[i], base + "/" + std::to_string(i)));
  }
  return result;
}

const Json& ArgObject::value(std::string_view key) const { return member(key); }

}  // namespace tessarin::lib
