// The pattern tables of the pattern-scoring opponent, looked up by exact segment string.
#include "games/tictactoe/rules/PatternTable.h"

#include <array>
#include <string_view>

namespace twelve::tictactoe {
namespace {

// A row scores only at the difficulties marked true (easy, medium, hard). Rows of score 0 are listed so
// that each table names every string of one "C" among x, o and 0 exactly once.
struct Row {
  int score;
  bool easy;
  bool medium;
  bool hard;
  std::string_view patterns;  // separated by spaces
};

// The flags widen with difficulty: easy scores only the first row, medium the first two, hard
// every row but the last.
constexpr Row kLength3[] = {
    {1000000, true, true, true, "Cxx xCx xxC"},
    {800000, false, true, true, "Coo oCo ooC"},
    {12000, false, false, true, "0Cx 0xC C0x Cx0 x0C xC0"},
    {8000, false, false, true, "0Co 0oC C0o Co0 o0C oC0"},
    {1000, false, false, true, "00C 0C0 C00"},
    {0, false, false, false, "Cox Cxo oCx oxC xCo xoC"},
};

// Easy scores the first three rows, medium the first six, hard all but the last. A string and its
// reverse are separate entries: C00o scores 200, o00C 100.
constexpr Row kLength4[] = {
    {1000000, true, true, true, "Cxxx xCxx xxCx xxxC"},
    {400000, true, true, true, "Cooo oCoo ooCo oooC"},
    {40000, true, true, true, "0Cxx 0xCx 0xxC Cxx0 xxC0"},
    {21000, false, true, true,
     "C0xx Co0o Coo0 Cx0x o0oC oC0o oCo0 oCxx oo0C ooC0 oxCx oxxC x0Cx x0xC "
     "xC0x xCx0 xCxo xoxC xx0C xxCo xxoC"},
    {4000, false, true, true,
     "00Cx 00xC 0Coo 0Cx0 0oCo 0ooC 0x0C 0xC0 C0oo C0x0 Cx00 Cxxo o0Co oCox "
     "ooCx x00C x0C0 xC00 xoCo xooC"},
    {1000, false, true, true,
     "00oC 0C0x 0Co0 0Cxo 0o0C 0oC0 0oCx 0oxC 0xCo C00x C0xo Co00 Coox Cx0o "
     "Cxoo o0Cx o0xC oC0x oCx0 ox0C oxC0 x0Co x0oC xo0C"},
    {200, false, false, true,
     "00Co 0C0o 0Cox 0xoC C00o C0o0 C0ox Co0x Cox0 Coxo Coxx Cxo0 Cxox o0C0 "
     "oC00 xC0o xCo0 xCoo xCox xoC0 xoCx"},
    {100, false, false, true, "000C 00C0 0C00 C000 o00C"},
    {0, false, false, false, "oCxo ooxC oxCo oxoC"},
};

}  // namespace

// Reads the pattern as a base-4 number, so each string of a given length has its own index: Cxx is
// 3*16 + 1*4 + 1 = 53. Codes of different lengths can coincide, as 0Cx and 00Cx both give 13,
// which is why each length has its own table. Another character gives -1.
int PatternTable::Code(std::string_view pattern) {
  int code = 0;
  for (char c : pattern) {
    int digit = 0;
    switch (c) {
      case '0':
        digit = 0;
        break;
      case 'x':
        digit = 1;
        break;
      case 'o':
        digit = 2;
        break;
      case 'C':
        digit = 3;
        break;
      default:
        return -1;
    }
    code = code * 4 + digit;
  }
  return code;
}

// Expands the rows into arrays indexed by Code. The result is used as an index unchecked, so rows
// may hold only the four known characters, with single spaces between patterns. A string listed
// twice would keep its later row.
PatternTable::PatternTable() {
  auto fill = [](auto& entries, const auto& rows) {
    for (const Row& row : rows) {
      std::string_view rest = row.patterns;
      while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view pattern = rest.substr(0, space);
        entries[Code(pattern)] = {row.score, row.easy, row.medium, row.hard, true};
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
      }
    }
  };
  fill(length3_, kLength3);
  fill(length4_, kLength4);
}

const PatternTable& PatternTable::Get() {
  // Built on the first call and shared by later ones; C++ guarantees that the initialisation runs
  // once, even with several threads.
  static const PatternTable table;
  return table;
}

const PatternTable::Entry* PatternTable::Find(std::string_view pattern) const {
  if (pattern.size() != 3 && pattern.size() != 4) return nullptr;
  const int code = Code(pattern);
  if (code < 0) return nullptr;
  const Entry& entry = pattern.size() == 3 ? length3_[code] : length4_[code];
  // A valid code may still belong to no row, as with xxx, which has no C; listed tells that apart
  // from a row of score 0.
  return entry.listed ? &entry : nullptr;
}

int PatternTable::Score(std::string_view pattern, int difficulty) const {
  const Entry* entry = Find(pattern);
  if (entry == nullptr) return 0;
  // Values below 0 count as easy and values above 1 as hard. Coo gives 0 at difficulty 0 and
  // 800000 at 1.
  const bool scores = difficulty <= 0 ? entry->easy : difficulty == 1 ? entry->medium : entry->hard;
  return scores ? entry->score : 0;
}

}  // namespace twelve::tictactoe
