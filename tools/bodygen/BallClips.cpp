#include "ClipBook.h"

namespace bodygen {

void BallClips::Add(std::vector<Clip>& clips) { (void)clips; }

}  // namespace bodygen
