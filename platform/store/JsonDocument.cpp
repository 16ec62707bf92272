// Type-checked reads over nlohmann-json, with the depth limited while parsing.
#include "platform/store/JsonDocument.h"

#include <climits>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace twelve {

using nlohmann::json;

// Parses JSON into one owned value and lets nodes walk it, gathering failures in the document.
// Parse and Load reset the value, source and error; Root then gives the first node, each [] steps
// down and lengthens the path text, and the typed reads test what they find. Failures pass from
// JsonNode::Fail to JsonDocument::Fail. Nodes point into the value, so those taken before another
// Parse or Load must not be used after it.
bool JsonDocument::Parse(std::string_view text, std::string source, size_t maxBytes) {
  value_ = nullptr;
  source_ = std::move(source);
  error_.clear();
  if (text.size() > maxBytes) {
    Fail("$", Log::Cat(text.size(), " bytes, more than the ", maxBytes, " allowed"));
    return false;
  }
  bool tooDeep = false;
  // Values below the limit are dropped as they are parsed, so a deep text costs no memory to refuse.
  json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t, json&) {
    // Once set, the flag makes each later callback drop its value too. Parsing still runs to the
    // end of the text, so a syntax error further on is reported instead of the depth.
    if (depth >= kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    value_ = json::parse(text.begin(), text.end(), limit);
  } catch (const json::exception& e) {
    value_ = nullptr;
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, ..." -> "parse error at line 1, ..."
    if (size_t end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
    Fail("$", what);
    return false;
  }
  if (tooDeep) {
    value_ = nullptr;
    Fail("$", Log::Cat("nested deeper than ", kMaxDepth, " levels"));
    return false;
  }
  return true;
}

bool JsonDocument::Load(const std::string& path, size_t maxBytes) {
  std::string text;
  if (!Files::ReadAll(path, text, maxBytes)) {
    // Parse is not reached on this path, so the state of an earlier document has to be cleared
    // here.
    value_ = nullptr;
    source_ = path;
    error_.clear();
    Fail("$", "cannot be read");
    return false;
  }
  return Parse(text, path, maxBytes);
}

bool JsonDocument::Save(const std::string& path, const json& value) {
  // The replace handler matters because dump would otherwise throw on text that is not UTF-8.
  return Files::WriteAtomic(path, value.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

void JsonDocument::Fail(const std::string& path, const std::string& what) {
  // Later failures are dropped, so the message names the first bad place and not what followed
  // from it.
  if (error_.empty()) error_ = Log::Cat(source_, ": ", path, ": ", what);
}

// An absent key gives a node without a value but with its full path, and no error yet: IntOr can
// then fall back quietly, while Int reports "$.size: missing". Stepping into a value of another
// type is an error at once, and the result then acts as missing.
JsonNode JsonNode::operator[](std::string_view key) const {
  std::string path = Log::Cat(path_, ".", key);
  if (!value_ || !value_->is_object()) {
    // A member of a missing object is missing too; only the first missing level is reported, by the read.
    if (value_) Check(false, "an object");
    return JsonNode(doc_, nullptr, std::move(path));
  }
  auto it = value_->find(key);
  return JsonNode(doc_, it == value_->end() ? nullptr : &*it, std::move(path));
}

JsonNode JsonNode::operator[](size_t index) const {
  std::string path = Log::Cat(path_, "[", index, "]");
  if (!value_ || !value_->is_array()) {
    if (value_) Check(false, "an array");
    return JsonNode(doc_, nullptr, std::move(path));
  }
  // The bound is tested first because the const [] of the library does not check it. An index past
  // the end gives a missing node.
  return JsonNode(doc_, index < value_->size() ? &(*value_)[index] : nullptr, std::move(path));
}

std::vector<JsonNode> JsonNode::Elements() const {
  std::vector<JsonNode> out;
  if (!Check(value_ && value_->is_array(), "an array")) return out;
  out.reserve(value_->size());
  for (size_t i = 0; i < value_->size(); ++i) out.push_back(JsonNode(doc_, &(*value_)[i], Log::Cat(path_, "[", i, "]")));
  return out;
}

// Members come in the order the library keeps them, sorted by key, and not in the order of the
// text.
std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  std::vector<std::pair<std::string, JsonNode>> out;
  if (!Check(value_ && value_->is_object(), "an object")) return out;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    out.emplace_back(it.key(), JsonNode(doc_, &it.value(), Log::Cat(path_, ".", it.key())));
  return out;
}

bool JsonNode::Check(bool wanted, const char* expected) const {
  if (wanted) return true;
  // A JSON null is a value, so a required read of it says "expected an integer, found null" and
  // not "missing".
  Fail(value_ ? Log::Cat("expected ", expected, ", found ", value_->type_name()) : std::string("missing"));
  return false;
}

void JsonNode::Fail(const std::string& what) const { doc_->Fail(path_, what); }

// The library stores numbers as unsigned, signed or floating, and each needs its own range test. A
// floating value passes when it is whole: 5.0 gives 5, while 5.5 is refused. On false, `out` is 0.
bool JsonNode::TryInt(int& out) const {
  out = 0;
  if (!value_ || !value_->is_number()) return false;
  long long v = 0;
  if (value_->is_number_unsigned()) {
    // Compared while still unsigned, since a huge value could turn negative in the cast and seem
    // to fit.
    if (value_->get<unsigned long long>() > INT_MAX) return false;
    v = static_cast<long long>(value_->get<unsigned long long>());
  } else if (value_->is_number_integer()) {
    v = value_->get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
  } else {
    const double d = value_->get<double>();
    // The range is tested before the cast, which is undefined for a double that does not fit. Any
    // comparison with NaN is false, so NaN is refused too.
    if (!(std::trunc(d) == d && d >= INT_MIN && d <= INT_MAX)) return false;
    v = static_cast<long long>(d);
  }
  out = static_cast<int>(v);
  return true;
}

// Splits the failures in two: a missing or non-numeric value is reported by its type, and a number
// such as 2.5 by its text. `out` is set on each path, so Int can return it without looking at the
// result.
bool JsonNode::ReadInt(int& out) const {
  if (!Check(value_ && value_->is_number(), "an integer")) {
    out = 0;
    return false;
  }
  if (!TryInt(out)) {
    Fail(Log::Cat("expected an integer, found ", value_->dump()));
    return false;
  }
  return true;
}

int JsonNode::Int() const {
  int v;
  ReadInt(v);
  return v;
}

// Each failure gives lo, so with lo <= hi the result is in range even when the document is bad.
int JsonNode::IntIn(int lo, int hi) const {
  int v;
  if (!ReadInt(v)) return lo;
  if (v < lo || v > hi) {
    Fail(Log::Cat("expected an integer from ", lo, " to ", hi, ", found ", v));
    return lo;
  }
  return v;
}

double JsonNode::Number() const { return Check(value_ && value_->is_number(), "a number") ? value_->get<double>() : 0.0; }
bool JsonNode::Bool() const { return Check(value_ && value_->is_boolean(), "a boolean") && value_->get<bool>(); }
std::string JsonNode::String() const {
  return Check(value_ && value_->is_string(), "a string") ? value_->get<std::string>() : std::string();
}

// Null counts as absent here, unlike in Int. The fallback covers only absence: a string in this
// place records an error and gives Int's 0.
int JsonNode::IntOr(int fallback) const { return !value_ || value_->is_null() ? fallback : Int(); }
double JsonNode::NumberOr(double fallback) const { return !value_ || value_->is_null() ? fallback : Number(); }
bool JsonNode::BoolOr(bool fallback) const { return !value_ || value_->is_null() ? fallback : Bool(); }
std::string JsonNode::StringOr(std::string fallback) const {
  return !value_ || value_->is_null() ? fallback : String();
}

}  // namespace twelve
