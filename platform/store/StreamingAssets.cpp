// Files of the streaming folder, under the asset root.
#include "platform/store/StreamingAssets.h"

#include "platform/store/Assets.h"
#include "platform/store/PathRules.h"

namespace twelve {

std::string StreamingAssets::Root() { return Assets::Root() + "/streaming"; }

std::optional<std::string> StreamingAssets::Path(const std::string& name) {
  return PathRules::Join(Root(), name, "streaming asset");
}

bool StreamingAssets::Read(const std::string& name, std::string& out) {
  return PathRules::ReadInside(Root(), name, "streaming asset", out);
}

}  // namespace twelve
