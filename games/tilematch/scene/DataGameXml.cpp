// The saved record's XML form (see DataGameXml.h).
#include "games/tilematch/scene/DataGameXml.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/store/XmlDocument.h"

namespace twelve::tilematch {

namespace {

// Converts the saved record to XML and back, one element per field. ToXml appends the fields in a
// fixed order. FromXml parses the text, checks the root's name, then has Field trim each element
// and pass it to a reader for its type. The element names are written out in both functions, so a
// new or renamed field has to be changed in both.
const char* Bool(bool b) { return b ? "true" : "false"; }

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale: 0.5f becomes "0.5".
std::string FloatText(float f) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, r.ptr);
}

void Add(pugi::xml_node parent, const char* name, const std::string& value) {
  parent.append_child(name).text().set(value.c_str());
}

// The view comes from a C string and so holds no zero byte, which strchr would otherwise match as
// its terminator.
std::string_view Trimmed(const char* s) {
  std::string_view v(s);
  while (!v.empty() && std::strchr(" \t\r\n", v.front())) v.remove_prefix(1);
  while (!v.empty() && std::strchr(" \t\r\n", v.back())) v.remove_suffix(1);
  return v;
}

bool ReadBool(std::string_view v, bool& out) {
  // The comma expression stores the value and returns true. Matching is case-sensitive, so "True"
  // is refused and `out` keeps its value.
  if (v == "true" || v == "1") return out = true, true;
  if (v == "false" || v == "0") return out = false, true;
  return false;
}

template <class T>
bool ReadNumber(std::string_view v, T& out) {
  T value{};
  const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
  // The whole text has to be used up: "12" is read, but "12abc" stops at the "a" and is refused,
  // as are empty and overflowing values. `out` is written only after this check.
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return false;
  out = value;
  return true;
}

// Reads one field's element; a value that does not read keeps the default and is noted.
template <class T, class F>
void Field(pugi::xml_node parent, const char* name, T& field, F read, std::string& problems) {
  pugi::xml_node node = parent.child(name);
  if (!node) return;
  if (!read(Trimmed(node.child_value()), field)) problems += std::string(problems.empty() ? "" : ", ") + name;
}

}  // namespace

std::string ToXml(const DataGame& d) {
  XmlDocument xml;
  pugi::xml_node decl = xml.doc().append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-16";
  pugi::xml_node root = xml.doc().append_child("DataGame");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  Add(root, "IsMusic", Bool(d.IsMusic));
  Add(root, "IsSound", Bool(d.IsSound));
  Add(root, "IsVibrate", Bool(d.IsVibrate));
  Add(root, "CurrentLevel", std::to_string(d.CurrentLevel));
  Add(root, "UnlockLevel", std::to_string(d.UnlockLevel));
  Add(root, "NumUndo", std::to_string(d.NumUndo));
  Add(root, "NumHelp", std::to_string(d.NumHelp));
  Add(root, "NumRefresh", std::to_string(d.NumRefresh));
  Add(root, "NumRevive", std::to_string(d.NumRevive));
  Add(root, "NoAds", Bool(d.NoAds));
  Add(root, "TutDone", Bool(d.TutDone));
  Add(root.append_child("GameConfig"), "TimeCanWatchAds", FloatText(d.Config.TimeCanWatchAds));
  Add(root, "DartMode", Bool(d.DartMode));
  Add(root, "Language", d.Language);
  return xml.Text(true);
}

bool FromXml(const std::string& text, DataGame& data, std::string& problems) {
  // Resetting first leaves the defaults in place on both failure returns and for elements that are
  // absent.
  data = DataGame{};
  problems.clear();
  XmlDocument xml;
  if (!xml.Parse(text, "Morvix")) {
    problems = xml.error();
    return false;
  }
  pugi::xml_node root = xml.Root();
  if (std::string_view(root.name()) != "DataGame") {
    problems = "the root element is " + std::string(root.name()) + ", not DataGame";
    return false;
  }
  auto b = [](std::string_view v, bool& out) { return ReadBool(v, out); };
  auto i = [](std::string_view v, int& out) { return ReadNumber(v, out); };
  auto f = [](std::string_view v, float& out) { return ReadNumber(v, out); };
  // This reader accepts any text, so an empty Language element replaces the default with an empty
  // string and is not listed as a problem.
  auto s = [](std::string_view v, std::string& out) {
    out = std::string(v);
    return true;
  };
  Field(root, "IsMusic", data.IsMusic, b, problems);
  Field(root, "IsSound", data.IsSound, b, problems);
  Field(root, "IsVibrate", data.IsVibrate, b, problems);
  Field(root, "CurrentLevel", data.CurrentLevel, i, problems);
  Field(root, "UnlockLevel", data.UnlockLevel, i, problems);
  Field(root, "NumUndo", data.NumUndo, i, problems);
  Field(root, "NumHelp", data.NumHelp, i, problems);
  Field(root, "NumRefresh", data.NumRefresh, i, problems);
  Field(root, "NumRevive", data.NumRevive, i, problems);
  Field(root, "NoAds", data.NoAds, b, problems);
  Field(root, "TutDone", data.TutDone, b, problems);
  // With no GameConfig element, child() gives a null node whose own children are null too, so
  // Field leaves the default.
  Field(root.child("GameConfig"), "TimeCanWatchAds", data.Config.TimeCanWatchAds, f, problems);
  Field(root, "DartMode", data.DartMode, b, problems);
  Field(root, "Language", data.Language, s, problems);
  // A level index read back from storage must stay a level the game can start.
  if (data.CurrentLevel < 0) data.CurrentLevel = 0;
  // An out-of-range level is pulled in without a note in `problems`: -3 becomes 0, and anything
  // above kMaxLevel becomes kMaxLevel.
  if (data.UnlockLevel < 0) data.UnlockLevel = 0;
  if (data.UnlockLevel > kMaxLevel) data.UnlockLevel = kMaxLevel;
  return true;
}

}  // namespace twelve::tilematch
