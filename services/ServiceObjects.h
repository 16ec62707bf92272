// Puts the services under the persistent controller object when the home scene is built: the service
// components, the break countdown overlay, the review popup, and the views of the ad stand-in (ad
// panel, banner bar, rating dialog). Every scene value the services use is set here.
#pragma once

namespace twelve {

class GameObject;

void AddServiceObjects(GameObject* controllerRoot);

// Sorting orders of the service canvases, against the shell's home (0), popup (500) and curtain (1000).
namespace ServiceCanvasOrder {
constexpr int Banner = 400;
constexpr int Overlays = 600;
constexpr int AdPanel = 2000;
constexpr int RatingDialog = 2100;
}  // namespace ServiceCanvasOrder

}  // namespace twelve
