// The arrow drawer's frame step and arrow objects.
#include "games/chess/devtools/ArrowDrawer.h"

#include "games/chess/devtools/MeshRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace twelve::chess::devtools {

// Turns a drag with the secondary button into an arrow between two squares. The press stores the
// start square, the release builds a mesh object under this one, and a primary press destroys the
// whole set. activeArrows holds what has been drawn and also decides the depth of the next arrow.
void ArrowDrawer::Start() {
  if (!boardUI) boardUI = FindObjectOfType<BoardUI>();
  if (!cam) cam = Camera::main();
}

void ArrowDrawer::Update() {
  if (!boardUI || !cam) return;
  Vec2 mouseWorld = cam->ScreenToWorldPoint(Input::mousePosition());
  Coord square;
  if (Input::GetMouseButtonDown(1)) {
    // A press off the board leaves isDrawing false, so the release that follows draws nothing.
    isDrawing = boardUI->TryGetSquareUnderMouse(mouseWorld, square);
    if (isDrawing) startCoord = square;
  } else if (Input::GetMouseButtonUp(1) && isDrawing) {
    if (boardUI->TryGetSquareUnderMouse(mouseWorld, square))
      CreateArrow(startCoord, square, Input::GetKey(KeyCode::LeftShift) ? arrowColB : arrowColA);
    isDrawing = false;
  }
  if (Input::GetMouseButtonDown(0)) ClearArrows();
}

void ArrowDrawer::CreateArrow(Coord from, Coord to, Color colour) {
  if (!boardUI) return;
  GameObject* arrow = GameObject::Create("Arrow", gameObject());
  // The drawer's own object may sit anywhere: place the arrow at the board's square centres in world space.
  Vec3 start = boardUI->transform()->TransformPoint(boardUI->PositionFromCoord(from));
  Vec3 end = boardUI->transform()->TransformPoint(boardUI->PositionFromCoord(to));
  Vec3 origin = transform()->position();
  // With three arrows already drawn, the fourth gets z = -1 - 0.3 = -1.3. The position is set
  // before the inverse transforms below, since their results depend on it.
  arrow->transform()->SetPosition({origin.x, origin.y, -1 - 0.1f * static_cast<float>(activeArrows.size())});
  auto* renderer = arrow->AddComponent<MeshRenderer>();
  renderer->color = colour;
  Vec3 localStart = arrow->transform()->InverseTransformPoint(start);
  Vec3 localEnd = arrow->transform()->InverseTransformPoint(end);
  ArrowMesh::CreateArrowMesh(renderer->mesh, {localStart.x, localStart.y}, {localEnd.x, localEnd.y}, lineWidth,
                             headSize, true);
  activeArrows.emplace_back(arrow);
}

void ArrowDrawer::ClearArrows() {
  for (auto& arrow : activeArrows)
    if (arrow) Destroy(arrow.get());
  // Emptying the list also starts the depth again at -1.
  activeArrows.clear();
}

}  // namespace twelve::chess::devtools
