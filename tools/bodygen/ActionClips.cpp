#include "ClipBook.h"

namespace bodygen {

void ActionClips::Add(std::vector<Clip>& clips) { (void)clips; }

}  // namespace bodygen
