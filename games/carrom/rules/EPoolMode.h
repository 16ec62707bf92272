// The board's play mode: against the computer or two players on one device.
#pragma once

namespace twelve::carrom {

enum class EPoolMode { Single1 = 0, Single2 = 1 };

}  // namespace twelve::carrom
