/*
 * Checks the ludo rules that need no scene: the path a colour walks around the ring, the moves
 * between token states, the placement of tokens sharing a square, the seating of a match and the
 * tally text. Most tests run a table of cases through one function, with SCOPED_TRACE naming the
 * case that fails. Expected paths and seats are compared in order, so a right set in the wrong
 * order fails too.
 */
#include "games/ludo/rules/PathRules.h"

#include <gtest/gtest.h>

namespace twelve::ludo {
namespace {

TEST(LudoPathTest, APathRunsFromTheStartSquareAroundToTheGateway) {
  // A ring of eight: Blue starts at 1 with its gateway at 7, Red starts at 5 and wraps to its gateway at 3.
  const std::vector<std::string> ring = {"", "BlueStartingPoint", "", "RedGateway", "", "RedStartingPoint", "",
                                         "BlueGateway"};
  struct Case {
    const char* name;
    std::string start, gateway;
    std::vector<int> path;
  };
  // Without a gateway the walk stops at step 16 counted from index 0, two laps of eight. Starting
  // at 5 it covers steps 5 to 15, which are eleven squares ending on 7.
  const Case cases[] = {
      {"no wrap", "BlueStartingPoint", "BlueGateway", {1, 2, 3, 4, 5, 6, 7}},
      {"wrapping", "RedStartingPoint", "RedGateway", {5, 6, 7, 0, 1, 2, 3}},
      {"a start that is also the gateway", "BlueStartingPoint", "BlueStartingPoint", {1}},
      {"no start square", "GreenStartingPoint", "GreenGateway", {}},
      {"no gateway: the walk ends after two laps counted from the first square", "RedStartingPoint",
       "YellowGateway", {5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RingPath(ring, c.start, c.gateway), c.path);
  }
}

TEST(LudoStateTest, OnlyTheSixTransitionsOfATokenAreAllowed) {
  using S = TokenState;
  // Summing over all 25 pairs catches a transition added by mistake even when no check below names
  // it.
  int allowed = 0;
  for (S from : {S::Locked, S::Unlocking, S::Idle, S::MovingForward, S::ReturningHome})
    for (S to : {S::Locked, S::Unlocking, S::Idle, S::MovingForward, S::ReturningHome}) allowed += AllowedTransition(from, to);
  EXPECT_EQ(allowed, 6);
  EXPECT_TRUE(AllowedTransition(S::Idle, S::ReturningHome));
  EXPECT_FALSE(AllowedTransition(S::Idle, S::Locked));
  EXPECT_FALSE(AllowedTransition(S::Locked, S::MovingForward));
  // A token can be sent home from Idle but not in the middle of a move.
  EXPECT_FALSE(AllowedTransition(S::MovingForward, S::ReturningHome));
}

TEST(LudoLayoutTest, TokensSharingASquareShrinkAndSpreadOnTheDiagonal) {
  struct Case {
    int n;
    std::vector<Placement> expected;
  };
  // In the shared cases the scale is (6 - n) / 6 and the diagonal step is a fifth of that scale:
  // three tokens give 0.5 and 0.1. Two tokens leave the centre empty, and with five the fourth is
  // flagged as staying.
  const Case cases[] = {
      {1, {{0, 0, 1}}},
      {2, {{4 / 30.0f, 4 / 30.0f, 4 / 6.0f}, {-4 / 30.0f, -4 / 30.0f, 4 / 6.0f}}},
      {3, {{0, 0, 0.5f}, {0.1f, 0.1f, 0.5f}, {-0.1f, -0.1f, 0.5f}}},
      {5, {{0, 0, 1 / 6.0f}, {1 / 30.0f, 1 / 30.0f, 1 / 6.0f}, {-1 / 30.0f, -1 / 30.0f, 1 / 6.0f},
           {0, 0, 1 / 6.0f, true}, {2 / 30.0f, 2 / 30.0f, 1 / 6.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<Placement> got = SquareLayout(c.n);
    // The sizes must match before the loop, which indexes both lists.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].dx, c.expected[i].dx, 1e-5f) << i;
      EXPECT_NEAR(got[i].dy, c.expected[i].dy, 1e-5f) << i;
      EXPECT_NEAR(got[i].scale, c.expected[i].scale, 1e-5f) << i;
      EXPECT_EQ(got[i].stays, c.expected[i].stays) << i;
    }
  }
  EXPECT_TRUE(SquareLayout(0).empty());
}

TEST(LudoSeatsTest, SeatsFollowTheCountTheColourAndTheOpponent) {
  using T = TokenType;
  using P = TokenPlayer;
  struct Case {
    const char* name;
    int count;
    T chosen;
    bool computer;
    std::vector<T> colours;
    std::vector<P> players;
  };
  // Colours keep the order Blue, Red, Green, Yellow whatever was chosen, and the human sits at the
  // chosen colour's position. With two seats Blue is joined by the chosen colour, so green skips
  // Red.
  const Case cases[] = {
      {"two, green, against the computer", 2, T::Green, true, {T::Blue, T::Green}, {P::Computer, P::Human}},
      {"three, blue, against the computer", 3, T::Blue, true, {T::Blue, T::Red, T::Green},
       {P::Human, P::Computer, P::Computer}},
      {"four players on the device", 4, T::Yellow, false, {T::Blue, T::Red, T::Green, T::Yellow},
       {P::Human, P::Human, P::Human, P::Human}},
      {"two, red, against the computer", 2, T::Red, true, {T::Blue, T::Red}, {P::Computer, P::Human}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seats s = MakeSeats(c.count, c.chosen, c.computer);
    EXPECT_EQ(s.colours, c.colours);
    EXPECT_EQ(s.players, c.players);
  }
}

TEST(LudoSeatsTest, TheTallyShowsTheFirstColoursInTheirMarkup) {
  // With two seats the last two counts are left out, even the 1 for the fourth colour.
  EXPECT_EQ(TallyText({0, 2, 0, 1}, 2), "<color=#00FFFF>0</color> : <color=#FF0000>2</color>");
  EXPECT_EQ(TallyText({1, 0, 3, 4}, 4),
            "<color=#00FFFF>1</color> : <color=#FF0000>0</color> : <color=#8BC53F>3</color> : <color=#FFFF00>4</color>");
}

}  // namespace
}  // namespace twelve::ludo
