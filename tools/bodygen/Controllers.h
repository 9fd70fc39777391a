#pragma once
#include "platform/Json.h"

namespace bodygen {

// The animator controllers (content/animators/) of the footballer, the officials and the menu
// model, over the generated clips, in the animator's content form.
class Controllers {
 public:
  static platform::Json Footballer();
  static platform::Json Official();
  static platform::Json Model();
};

}  // namespace bodygen
