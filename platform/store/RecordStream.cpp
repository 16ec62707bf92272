// Layout, all numbers little-endian:
//   "TWRS", u16 version, u8 shape (1 one record, 2 a list), [u32 count when a list], the records.
//   record: string class name, u32 field count, then per field: string name, u8 tag, value.
//   string: u32 byte count, the bytes. bool: one byte, 0 or 1. int: i32. float: IEEE-754 bits as u32.
//   string list: u32 count, the strings.
#include "platform/store/RecordStream.h"

#include <algorithm>
#include <bit>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace twelve {
namespace {

// Turns records into bytes and back, with Writer and Reader as mirror images: what one writes, the
// other must read in the same order and width. Encoding appends to one string and has no failure
// path. Decoding moves a single position forward through the input, header first, then the
// records, then a check that nothing is left, and fills a local result that reaches the caller
// only when all of it has passed. The file forms add atomic writing and set an undecodable file
// aside.
constexpr std::string_view kMagic = "TWRS";
enum Shape : uint8_t { kOne = 1, kList = 2 };

class Writer {
 public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) { Bytes(v, 2); }
  void U32(uint32_t v) { Bytes(v, 4); }
  void Text(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    out_.append(s);
  }
  void Value(const RecordValue& value) {
    // The variant's index gives the tag, so a bool at index 0 is stored as 1 and a string list at
    // index 4 as 5; Reader::Value switches on the same numbers.
    U8(static_cast<uint8_t>(value.index() + 1));
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) U8(v ? 1 : 0);
          else if constexpr (std::is_same_v<T, int32_t>) U32(static_cast<uint32_t>(v));
          else if constexpr (std::is_same_v<T, float>) U32(std::bit_cast<uint32_t>(v));
          else if constexpr (std::is_same_v<T, std::string>) Text(v);
          else {
            U32(static_cast<uint32_t>(v.size()));
            for (const std::string& s : v) Text(s);
          }
        },
        value);
  }
  void One(const Record& r) {
    Text(r.className());
    U32(static_cast<uint32_t>(r.fields().size()));
    for (const RecordField& f : r.fields()) {
      Text(f.name);
      Value(f.value);
    }
  }
  void Header(Shape shape) {
    out_.append(kMagic);
    U16(RecordStream::kVersion);
    U8(shape);
  }
  std::string Take() { return std::move(out_); }

 private:
  void Bytes(uint64_t v, int n) {
    // Shifting instead of copying memory keeps the byte order independent of the machine: 0x0102
    // with n = 2 becomes 02 01.
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  std::string out_;
};

// Every read checks what is left first; the first failure stops the rest and says where it was.
class Reader {
 public:
  Reader(std::string_view bytes, const RecordStream::Classes& accepted) : in_(bytes), accepted_(accepted) {}

  bool Header(Shape shape) {
    if (in_.size() < kMagic.size() || in_.substr(0, kMagic.size()) != kMagic) return Fail("not a record stream");
    pos_ = kMagic.size();
    uint16_t version = 0;
    uint8_t got = 0;
    if (!U16(version) || !U8(got)) return false;
    if (version != RecordStream::kVersion) return Fail(Log::Cat("stream version ", version, " is not supported"));
    if (got != shape) return Fail(shape == kOne ? "holds a list, not one record" : "holds one record, not a list");
    return true;
  }
  // With 20 bytes left and a smallest item of 6, a count of 3 passes (20 / 6 = 3) and 4 is
  // refused. Passing does not promise that the items fit; longer ones are caught by their own
  // reads.
  bool Count(uint32_t& n, size_t smallestItem, const char* what) {
    if (!U32(n)) return false;
    // Each item takes at least `smallestItem` bytes, so a count the rest cannot hold is refused before
    // anything is reserved for it.
    if (n > Left() / smallestItem) return Fail(Log::Cat(what, " count ", n, " is more than the stream holds"));
    return true;
  }
  bool One(Record& out) {
    const size_t at = pos_;
    std::string className;
    uint32_t fields = 0;
    if (!Text(className)) return false;
    if (std::find(accepted_.begin(), accepted_.end(), className) == accepted_.end())
      return Fail(Log::Cat("a record of class \"", className, "\" is not accepted here"), at);
    if (!Count(fields, 6, "field")) return false;  // a name's length, a tag, a value of at least one byte
    out = Record(className);
    for (uint32_t i = 0; i < fields; ++i) {
      RecordField f;
      const size_t fieldAt = pos_;
      if (!Text(f.name) || !Value(f.value)) return false;
      // Set would quietly replace the earlier value, so a repeated name has to be caught before it
      // is called.
      if (out.Find(f.name)) return Fail(Log::Cat("field \"", f.name, "\" appears twice"), fieldAt);
      out.Set(std::move(f.name), std::move(f.value));
    }
    return true;
  }
  bool End() { return pos_ == in_.size() || Fail(Log::Cat(in_.size() - pos_, " bytes after the end")); }
  const std::string& error() const { return error_; }

 private:
  // The unsigned subtraction relies on pos_ never passing the end of in_, which holds because pos_
  // moves only after a length check.
  size_t Left() const { return in_.size() - pos_; }
  bool Fail(const std::string& what) { return Fail(what, pos_); }
  bool Fail(const std::string& what, size_t at) {
    if (error_.empty()) error_ = Log::Cat(what, " (at byte ", at, ")");
    return false;
  }
  // Comparing n with what is left, instead of adding it to pos_, cannot overflow however large a
  // length the stream claims.
  bool Need(size_t n) { return n <= Left() || Fail(Log::Cat("cut short: ", n, " bytes wanted, ", Left(), " left")); }
  bool Bytes(uint64_t& v, int n) {
    if (!Need(static_cast<size_t>(n))) return false;
    v = 0;
    // The cast to unsigned char comes first because a plain char may be signed, and 0xff would
    // then spread ones over the higher bytes.
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return true;
  }
  bool U8(uint8_t& v) {
    uint64_t x;
    // The comma makes the result true after the assignment; without it a stored zero would read as
    // a failure.
    return Bytes(x, 1) && ((v = static_cast<uint8_t>(x)), true);
  }
  bool U16(uint16_t& v) {
    uint64_t x;
    return Bytes(x, 2) && ((v = static_cast<uint16_t>(x)), true);
  }
  bool U32(uint32_t& v) {
    uint64_t x;
    return Bytes(x, 4) && ((v = static_cast<uint32_t>(x)), true);
  }
  bool Text(std::string& s) {
    uint32_t n = 0;
    // Need has to come before substr, which would shorten the text without complaint and let pos_
    // run past the end.
    if (!U32(n) || !Need(n)) return false;
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  bool Value(RecordValue& value) {
    const size_t at = pos_;
    uint8_t tag = 0;
    uint32_t x = 0;
    if (!U8(tag)) return false;
    switch (tag) {
      case 1: {
        uint8_t b = 0;
        if (!U8(b)) return false;
        if (b > 1) return Fail(Log::Cat("a boolean of ", int{b}), at);
        value = b == 1;
        return true;
      }
      case 2:
        if (!U32(x)) return false;
        value = static_cast<int32_t>(x);
        return true;
      case 3:
        if (!U32(x)) return false;
        value = std::bit_cast<float>(x);
        return true;
      case 4: {
        std::string s;
        if (!Text(s)) return false;
        value = std::move(s);
        return true;
      }
      case 5: {
        uint32_t n = 0;
        if (!Count(n, 4, "string")) return false;
        // Count has limited n to a quarter of the bytes left, an empty string being just its
        // four-byte length, so this allocation stays in proportion to the input.
        StringList list(n);
        for (std::string& s : list)
          if (!Text(s)) return false;
        value = std::move(list);
        return true;
      }
      default:
        return Fail(Log::Cat("unknown field type ", int{tag}), at);
    }
  }

  std::string_view in_;
  const RecordStream::Classes& accepted_;
  size_t pos_ = 0;
  std::string error_;
};

// Out is a Record or a vector of them, which selects the Decode overload and with it the shape the
// file must have. Only a decoding failure moves the file aside; one that cannot be read is left
// where it is.
template <class Out>
bool ReadFile(const std::string& path, const RecordStream::Classes& accepted, Out& out, std::string& error) {
  std::string bytes;
  if (!Files::ReadAll(path, bytes, RecordStream::kMaxBytes)) {
    out = Out{};
    error = Log::Cat(path, ": cannot be read");
    return false;
  }
  if (RecordStream::Decode(bytes, accepted, out, error)) return true;
  error = Log::Cat(path, ": ", error);
  Files::MoveAside(path, error);
  return false;
}

}  // namespace

// A replaced field keeps its place in the order, so a later encoding writes it where it was first
// added.
Record& Record::Set(std::string name, RecordValue value) {
  for (RecordField& f : fields_) {
    if (f.name == name) {
      f.value = std::move(value);
      return *this;
    }
  }
  fields_.push_back({std::move(name), std::move(value)});
  return *this;
}

// The pointer goes into fields_, so a later Set that appends a field may leave it dangling.
const RecordValue* Record::Find(std::string_view name) const {
  for (const RecordField& f : fields_)
    if (f.name == name) return &f.value;
  return nullptr;
}

// A record of class "A" with no fields takes 16 bytes: 7 of header, 5 of class name and 4 of field
// count.
std::string RecordStream::Encode(const Record& record) {
  Writer w;
  w.Header(kOne);
  w.One(record);
  return w.Take();
}

std::string RecordStream::Encode(const std::vector<Record>& records) {
  Writer w;
  w.Header(kList);
  w.U32(static_cast<uint32_t>(records.size()));
  for (const Record& r : records) w.One(r);
  return w.Take();
}

bool RecordStream::Decode(std::string_view bytes, const Classes& accepted, Record& out, std::string& error) {
  Reader r(bytes, accepted);
  Record got;
  if (r.Header(kOne) && r.One(got) && r.End()) {
    out = std::move(got);
    return true;
  }
  out = Record();
  error = r.error();
  return false;
}

bool RecordStream::Decode(std::string_view bytes, const Classes& accepted, std::vector<Record>& out,
                          std::string& error) {
  Reader r(bytes, accepted);
  uint32_t n = 0;
  // A record takes at least eight bytes: its class name's length and its field count.
  bool ok = r.Header(kList) && r.Count(n, 8, "record");
  // After a failed Count, n may still hold the refused number, so the list is sized from it only
  // when ok is true.
  std::vector<Record> got(ok ? n : 0);
  for (size_t i = 0; ok && i < got.size(); ++i) ok = r.One(got[i]);
  if (ok && r.End()) {
    out = std::move(got);
    return true;
  }
  out.clear();
  error = r.error();
  return false;
}

bool RecordStream::Write(const std::string& path, const Record& record) {
  return Files::WriteAtomic(path, Encode(record));
}
bool RecordStream::Write(const std::string& path, const std::vector<Record>& records) {
  return Files::WriteAtomic(path, Encode(records));
}
bool RecordStream::Read(const std::string& path, const Classes& accepted, Record& out, std::string& error) {
  return ReadFile(path, accepted, out, error);
}
bool RecordStream::Read(const std::string& path, const Classes& accepted, std::vector<Record>& out,
                        std::string& error) {
  return ReadFile(path, accepted, out, error);
}

}  // namespace twelve
