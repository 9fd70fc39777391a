#include "ClipBook.h"

namespace bodygen {

void KeeperClips::Add(std::vector<Clip>& clips) { (void)clips; }

}  // namespace bodygen
