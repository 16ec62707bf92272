/*
 * Reads stages and bosses from text, one per line with five fields split by "|", and writes a
 * template back in the same form. Each line is trimmed, split, parsed into a template and checked
 * before it joins the catalogue. A line that fails adds one numbered error and is left out, while
 * the lines after it are still read.
 */
#include "games/knife/rules/StageFile.h"

#include <charconv>
#include <sstream>

namespace twelve::knife {

namespace {

std::string Trim(const std::string& s) {
  // The carriage return is trimmed too, because getline cuts only at the newline and would leave
  // it on files with Windows line ends.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(Trim(part));
  // getline gives no part after a final separator, so the empty one is added here. Without it
  // "boss | X | 7 | |" would count as four fields instead of five.
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool ReadFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The number must fill the whole word, so "2.5s" is refused rather than read as 2.5.
  return ec == std::errc() && p == end;
}

bool ReadInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// "2.5 360 linear, 1 -90 easeOutQuad"; empty for a still target.
std::string ReadTurns(const std::string& field, std::vector<RotationVariation>& out) {
  // An empty field is a still target, but an empty entry between commas is an error because it
  // lacks the three words.
  if (field.empty()) return {};
  for (const std::string& entry : Split(field, ',')) {
    std::vector<std::string> w = Words(entry);
    RotationVariation r;
    if (w.size() != 3 || !ReadFloat(w[0], r.time) || !ReadFloat(w[1], r.z))
      return "a turn is \"seconds degrees ease\", found \"" + entry + "\"";
    r.curve = w[2];
    out.push_back(r);
  }
  return {};
}

// "0.5 a: 30 210 k: 90 ; 0.2 a: k: 0 180"
std::string ReadLayouts(const std::string& field, std::vector<LevelVariation>& out) {
  for (const std::string& entry : Split(field, ';')) {
    if (entry.empty()) continue;
    std::vector<std::string> w = Words(entry);
    LevelVariation l;
    if (w.empty() || !ReadFloat(w[0], l.applePosibility)) return "a layout starts with its apple chance: \"" + entry + "\"";
    // Points to the list that the latest marker chose and is null before the first. "0.2 a: k: 0
    // 180" leaves AppleAngles empty and puts 0 and 180 in KnifeAngles, while "0.2 30" is refused.
    std::vector<float>* list = nullptr;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "a:") { list = &l.AppleAngles; continue; }
      if (w[i] == "k:") { list = &l.KnifeAngles; continue; }
      float a = 0;
      if (!list || !ReadFloat(w[i], a)) return "an angle after \"a:\" or \"k:\" expected, found \"" + w[i] + "\"";
      list->push_back(a);
    }
    out.push_back(l);
  }
  return {};
}

std::string Number(float v) {
  std::ostringstream out;
  // The stream's default precision keeps six significant digits, so 123.4567 is written as
  // 123.457.
  out << v;
  return out.str();
}

}  // namespace

StageCatalogue ParseStageFile(const std::string& text) {
  StageCatalogue catalogue;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so the numbers in the errors match the
    // lines of the text.
    ++number;
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    auto refuse = [&](const std::string& why) { catalogue.errors.push_back("line " + std::to_string(number) + ": " + why); };
    std::vector<std::string> fields = Split(trimmed, '|');
    if (fields.size() != 5) {
      refuse("expected 5 fields split by \"|\", found " + std::to_string(fields.size()));
      continue;
    }
    TargetTemplate t;
    t.name = fields[1];
    if (!ReadInt(fields[2], t.totalKnife)) {
      refuse("the knife count \"" + fields[2] + "\" is not a whole number");
      continue;
    }
    std::string why = ReadTurns(fields[3], t.RandomRotation);
    // Each step runs only if the one before found nothing wrong, so the first fault is the one
    // reported and CheckTemplate sees only a template that was read in full.
    if (why.empty()) why = ReadLayouts(fields[4], t.RandomLevels);
    if (why.empty()) why = CheckTemplate(t);
    if (!why.empty()) {
      refuse(why);
      continue;
    }
    if (fields[0] == "stage") {
      catalogue.stages.push_back(std::move(t));
    } else if (fields[0] == "boss") {
      catalogue.bosses.push_back({t.name, std::move(t)});
    } else {
      refuse("the kind \"" + fields[0] + "\" is neither stage nor boss");
    }
  }
  return catalogue;
}

std::string FormatStageLine(const TargetTemplate& t, const std::string& kind) {
  std::string line = kind + " | " + t.name + " | " + std::to_string(t.totalKnife) + " | ";
  for (size_t i = 0; i < t.RandomRotation.size(); ++i) {
    const RotationVariation& r = t.RandomRotation[i];
    line += (i ? ", " : "") + Number(r.time) + " " + Number(r.z) + " " + r.curve;
  }
  line += " |";
  for (size_t i = 0; i < t.RandomLevels.size(); ++i) {
    const LevelVariation& l = t.RandomLevels[i];
    // Both markers are written even when their lists are empty, as in "0.2 a: k: 0 180", which
    // ReadLayouts accepts.
    line += (i ? " ;" : "") + std::string(" ") + Number(l.applePosibility) + " a:";
    for (float a : l.AppleAngles) line += " " + Number(a);
    line += " k:";
    for (float a : l.KnifeAngles) line += " " + Number(a);
  }
  return line;
}

}  // namespace twelve::knife
