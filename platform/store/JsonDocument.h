// JSON texts and files read with every field's type checked. The first bad field is reported with its
// place in the document, e.g. "levels.json: $.levels[3].size: expected an integer, found a string".
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twelve {

class JsonDocument;

// One place in a document: a value, or a member or element that is not there. A read of the wrong type,
// or a required read of a missing value, records an error in the document and returns the fallback, so
// a reader can read every field and check JsonDocument::ok() once at the end.
class JsonNode {
 public:
  JsonNode operator[](std::string_view key) const;  // a member of an object
  JsonNode operator[](size_t index) const;          // an element of an array
  bool Exists() const { return value_ != nullptr; }
  // The elements of an array; none (and an error) when this is not one.
  std::vector<JsonNode> Elements() const;
  // The members of an object, by name; none (and an error) when this is not one.
  std::vector<std::pair<std::string, JsonNode>> Members() const;

  // Required values: missing or of another type is an error. An int must be a whole number in range.
  int Int() const;
  double Number() const;
  bool Bool() const;
  std::string String() const;
  // An int that must also lie in [lo, hi].
  int IntIn(int lo, int hi) const;
  // True when this is a whole number that fits an int, put in `out`; records no error either way, for
  // readers that skip what does not fit.
  bool TryInt(int& out) const;
  // Optional values: missing or null gives `fallback` without an error; another type is still an error.
  int IntOr(int fallback) const;
  double NumberOr(double fallback) const;
  bool BoolOr(bool fallback) const;
  std::string StringOr(std::string fallback) const;

  // Records an error at this place, for checks of the caller's own (a value out of its range, say).
  void Fail(const std::string& what) const;
  const std::string& path() const { return path_; }
  // The raw value, or nullptr when missing.
  const nlohmann::json* value() const { return value_; }

 private:
  friend class JsonDocument;
  JsonNode(JsonDocument* doc, const nlohmann::json* value, std::string path)
      : doc_(doc), value_(value), path_(std::move(path)) {}
  bool Check(bool wanted, const char* expected) const;
  bool ReadInt(int& out) const;

  JsonDocument* doc_;
  const nlohmann::json* value_;
  std::string path_;
};

// Owns the parsed value; its nodes point into it, so it stays where it is made (no copy, no move).
class JsonDocument {
 public:
  static constexpr size_t kMaxBytes = size_t{4} << 20;
  static constexpr int kMaxDepth = 64;

  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Parses `text`; `source` names it in errors. False (see error()) when it is not JSON, nests deeper
  // than kMaxDepth or is larger than `maxBytes`; the document is then null.
  bool Parse(std::string_view text, std::string source = "JSON", size_t maxBytes = kMaxBytes);
  // Parses the file at `path` (a regular file of at most `maxBytes`).
  bool Load(const std::string& path, size_t maxBytes = kMaxBytes);
  JsonNode Root() { return JsonNode(this, &value_, "$"); }
  const nlohmann::json& value() const { return value_; }

  // True while nothing failed: the parse, and every read since.
  bool ok() const { return error_.empty(); }
  // The first failure, with the source and the path of the field.
  const std::string& error() const { return error_; }

  // Writes `value` as indented text through an atomic replace; text that is not UTF-8 is replaced.
  static bool Save(const std::string& path, const nlohmann::json& value);

 private:
  friend class JsonNode;
  void Fail(const std::string& path, const std::string& what);

  nlohmann::json value_;
  std::string source_ = "JSON";
  std::string error_;
};

}  // namespace twelve
