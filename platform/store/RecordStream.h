// Saved records as a versioned, tagged byte stream. A record carries its class name and, in declaration
// order, each field's name, type and value, so a reader matches fields by name and a stored file tells
// what it holds. The reader accepts only the classes its caller names and checks every length and count
// against the bytes that are really there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace twelve {

using StringList = std::vector<std::string>;
// The field types; their order is part of the stored form (a value's tag is its index + 1).
using RecordValue = std::variant<bool, int32_t, float, std::string, StringList>;

struct RecordField {
  std::string name;
  RecordValue value;
  bool operator==(const RecordField& other) const = default;
};

class Record {
 public:
  explicit Record(std::string className = {}) : className_(std::move(className)) {}
  const std::string& className() const { return className_; }
  const std::vector<RecordField>& fields() const { return fields_; }

  // Appends a field (writers add them in declaration order); a field of the same name is replaced.
  Record& Set(std::string name, RecordValue value);
  const RecordValue* Find(std::string_view name) const;
  // The field's value into `out`; false (and `out` unchanged) when it is missing or of another type.
  template <class T>
  bool Get(std::string_view name, T& out) const {
    const RecordValue* v = Find(name);
    const T* typed = v ? std::get_if<T>(v) : nullptr;
    if (typed) out = *typed;
    return typed != nullptr;
  }

  bool operator==(const Record& other) const = default;

 private:
  std::string className_;
  std::vector<RecordField> fields_;
};

class RecordStream {
 public:
  static constexpr uint16_t kVersion = 1;
  static constexpr size_t kMaxBytes = size_t{16} << 20;
  using Classes = std::vector<std::string>;

  // A stream holds one record or a list of records.
  static std::string Encode(const Record& record);
  static std::string Encode(const std::vector<Record>& records);
  // False with `error` (and `out` cleared) when the bytes are not a stream of this version holding
  // that shape, name a class not in `accepted`, are cut short, or carry anything after the end.
  static bool Decode(std::string_view bytes, const Classes& accepted, Record& out, std::string& error);
  static bool Decode(std::string_view bytes, const Classes& accepted, std::vector<Record>& out, std::string& error);

  // Whole-file forms, written through an atomic replace. A file that exists but cannot be decoded is
  // moved aside (see Files::MoveAside) with a log line, so the next save starts a fresh one.
  static bool Write(const std::string& path, const Record& record);
  static bool Write(const std::string& path, const std::vector<Record>& records);
  static bool Read(const std::string& path, const Classes& accepted, Record& out, std::string& error);
  static bool Read(const std::string& path, const Classes& accepted, std::vector<Record>& out, std::string& error);
};

}  // namespace twelve
