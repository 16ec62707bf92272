// Marks a copy made by a RavoPool and names the pool it goes back to.
#pragma once

#include <memory>

#include "games/tilematch/scene/RavoPool.h"
#include "platform/core/Component.h"

namespace twelve::tilematch {

class PoolMember : public Component {
 public:
  std::weak_ptr<RavoPool::Pool> myPool;  // empty once the pools were cleared
};

}  // namespace twelve::tilematch
