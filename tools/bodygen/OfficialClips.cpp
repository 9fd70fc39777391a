#include "ClipBook.h"

namespace bodygen {

void OfficialClips::Add(std::vector<Clip>& clips) { (void)clips; }

}  // namespace bodygen
