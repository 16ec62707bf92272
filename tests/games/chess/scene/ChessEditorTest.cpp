// Pieces carried by the finger. In the puzzle editor: dragged from the two palettes onto squares (the
// palettes never run out), board pieces moved or deleted off the board, and taps that put a piece back.
// In a match: the carried piece floats beyond the finger as its mover sees the board.
#include <filesystem>

#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

constexpr const char* kKings = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* kPaletteLetters = "PNBRQKpnbrqk";

class ChessEditorTest : public ChessSceneTest {
 protected:
  void OpenEditor(const std::string& fen) {
    Game()->LoadPuzzle(fen);
    Game()->SetBrush(0);
    harness->Frames(2);
  }
  static std::string PaletteName(char letter) {
    return std::string(ChessTable::IsBlackPiece(letter) ? "PaletteB" : "PaletteW") + letter;
  }
  // A square ("d4"), a palette tile ("PaletteWQ") or "off" (below the board, over nothing).
  Vec2 Point(const std::string& place) {
    if (place == "off") return {700, 40};
    if (place.starts_with("Palette")) return *harness->ScreenPointOf(harness->Find(place));
    return Game()->TileScreenPoint(Sq(place));
  }
  std::string Placement() const {
    std::string fen = Game()->EditTable().Fen();
    return fen.substr(0, fen.find(' '));
  }
  // Every palette tile shows its own piece at home, at its normal size.
  ::testing::AssertionResult PalettesFull() {
    for (const char* c = kPaletteLetters; *c; c++) {
      GameObject* tile = harness->Find(PaletteName(*c));
      Transform* art = tile ? tile->transform()->Find("Piece") : nullptr;
      Image* piece = art ? art->gameObject()->GetComponent<Image>() : nullptr;
      if (!piece || !piece->gameObject()->activeInHierarchy() || piece->sprite != Game()->PieceSprite(*c))
        return ::testing::AssertionFailure() << PaletteName(*c) << " shows no piece of its own";
      Vec2 at = UI::RectOf(piece)->anchoredPosition;
      if (at.x != 0 || at.y != 0 || piece->transform()->localScale.x != 1)
        return ::testing::AssertionFailure() << PaletteName(*c) << "'s piece is not home: " << at.x << "," << at.y;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ChessEditorTest, PressDragAndReleaseFollowTheBoardAndThePalettes) {
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  const std::string kings = "4k3/8/8/8/8/8/8/4K3";
  struct Case {
    const char* name;
    std::string from, to;  // to "" : a tap on `from`
    std::string placement;
  };
  const Case cases[] = {
      {"white palette to a square", "PaletteWQ", "d4", "4k3/8/8/8/3Q4/8/8/4K3"},
      {"black palette to a square", "PaletteBn", "c6", "4k3/8/2n5/8/8/8/8/4K3"},
      {"palette piece onto a piece replaces it", "PaletteBr", "e1", "4k3/8/8/8/8/8/8/4r3"},
      {"board piece to another square", "e1", "d2", "4k3/8/8/8/8/8/3K4/8"},
      {"board piece back onto its own square", "e1", "e1", kings},
      {"board piece off the board is deleted", "e1", "off", "4k3/8/8/8/8/8/8/8"},
      {"board piece onto a palette is deleted", "e8", "PaletteBp", "8/8/8/8/8/8/8/4K3"},
      {"palette piece off the board goes back", "PaletteWR", "off", kings},
      {"palette piece onto a palette goes back", "PaletteWR", "PaletteBk", kings},
      {"tap on a board piece puts it back", "e1", "", kings},
      {"tap on a palette piece places nothing", "PaletteWN", "", kings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenEditor(kKings);
    if (c.to.empty()) {
      harness->TapAt(Point(c.from));
    } else if (c.from == c.to) {
      // Out over the next square and back again: a drag that ends where it began.
      Vec2 home = Point(c.from);
      InputSystem::PointerDown(5, home);
      harness->Frames(1);
      for (float dx : {30.0f, 60.0f, 90.0f, 60.0f, 30.0f, 0.0f}) {
        InputSystem::PointerMove(5, home + Vec2{dx, 0});
        harness->Frames(1);
      }
      InputSystem::PointerUp(5, home);
      harness->Frames(2);
    } else {
      harness->Drag(Point(c.from), Point(c.to), 0.3);
    }
    EXPECT_EQ(Placement(), c.placement);
    EXPECT_TRUE(PalettesFull());
    for (int t = 0; t < 64; t++)
      if (Image* piece = Game()->EditTable().At(t) != kEmpty ? Game()->PieceAt(t) : nullptr) {
        EXPECT_EQ(piece->transform()->localScale.x, 1) << "every piece has its normal look after the drop";
        Vec2 at = UI::RectOf(piece)->WorldBounds().Center(), square = Game()->TileScreenPoint(t);
        EXPECT_NEAR(at.x, square.x, 0.5f);
        EXPECT_NEAR(at.y, square.y, 0.5f);
      }
  }
  EXPECT_EQ(Game()->Brush(), 'N') << "a tap on the palette still chooses the brush";
  Game()->SetBrush(0);
}

// Every palette gives its piece as often as it is dragged from: all twelve onto the board, the queen twice.
TEST_F(ChessEditorTest, ThePalettesNeverRunOut) {
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  for (int i = 0; i < 12; i++) {
    char letter = kPaletteLetters[i];
    std::string square = std::string(1, static_cast<char>('a' + i % 8)) + (i < 8 ? "3" : "5");
    harness->Drag(Point(PaletteName(letter)), Point(square), 0.2);
    EXPECT_EQ(Game()->EditTable().At(Sq(square)), letter) << square;
  }
  harness->Drag(Point("PaletteWQ"), Point("h8"), 0.2);
  EXPECT_EQ(Placement(), "7Q/8/8/brqk4/8/PNBRQKpn/8/8");
  EXPECT_TRUE(PalettesFull());
}

// Mid-drag a palette piece is carried under the finger, bigger, and the square under it is marked.
TEST_F(ChessEditorTest, APalettePieceIsCarriedUnderTheFinger) {
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  OpenEditor(kKings);
  Vec2 from = Point("PaletteWQ"), to = Point("d4");
  InputSystem::PointerDown(3, from);
  harness->Frames(1);
  for (int i = 1; i <= 30; i++) {
    InputSystem::PointerMove(3, Vec2::Lerp(from, to, std::min(1.0f, i / 20.0f)));
    harness->Frames(1);
  }
  Image* queen = harness->Find("PaletteWQ")->transform()->Find("Piece")->gameObject()->GetComponent<Image>();
  Rect carried = UI::RectOf(queen)->WorldBounds();
  EXPECT_NEAR(carried.Center().x, to.x, 6);
  EXPECT_GT(carried.Center().y, to.y) << "it floats above the finger";
  EXPECT_LT(carried.Center().y - to.y, carried.height);
  EXPECT_EQ(queen->transform()->localScale.x, ChessGameController::kDraggedScale);
  EXPECT_TRUE(harness->Find("TargetHighlight") && harness->Find("TargetHighlight")->activeInHierarchy());
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_editor_drag.png"));
  InputSystem::PointerUp(3, to);
  harness->Frames(2);
  EXPECT_EQ(Placement(), "4k3/8/8/8/3Q4/8/8/4K3");
  EXPECT_TRUE(PalettesFull());
  EXPECT_FALSE(harness->Find("TargetHighlight")) << "no mark after the drop";
}

// Two players sit across the table: White's carried piece floats up the screen, Black's down it.
TEST_F(ChessSceneTest, ACarriedPieceFloatsBeyondTheFingerOfItsMover) {
  Home()->OnButton2P("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  harness->Frames(2);
  struct Case {
    const char* from;
    const char* over;
    const char* to;
    bool floatsUp;
  } cases[] = {{"e2", "e3", "e4", true}, {"e7", "e6", "e5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Vec2 from = Game()->TileScreenPoint(Sq(c.from)), over = Game()->TileScreenPoint(Sq(c.over));
    InputSystem::PointerDown(4, from);
    harness->Frames(1);
    for (int i = 1; i <= 30; i++) {
      InputSystem::PointerMove(4, Vec2::Lerp(from, over, std::min(1.0f, i / 10.0f)));
      harness->Frames(1);
    }
    Image* carried = Game()->PieceAt(Sq(c.from));
    ASSERT_TRUE(carried);
    float lift = UI::RectOf(carried)->WorldBounds().Center().y - over.y;
    EXPECT_GT(c.floatsUp ? lift : -lift, 20) << lift;
    Vec2 to = Game()->TileScreenPoint(Sq(c.to));
    InputSystem::PointerMove(4, to);
    harness->Frames(1);
    InputSystem::PointerUp(4, to);
    harness->Frames(2);
    EXPECT_NE(Game()->match.Table().At(Sq(c.to)), kEmpty) << "the drop made the move";
  }
}

}  // namespace
}  // namespace twelve::chess::test
