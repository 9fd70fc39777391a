/*
 * Stores the quality values, forcing sample counts and texture limits into their accepted ranges.
 */
#include "platform/QualitySettings.h"

#include <algorithm>

namespace platform {

QualitySettings::Settings QualitySettings::_settings;

void QualitySettings::SetAntiAliasing(int samples) {
  // The last step not above samples wins: 6 gives 4, 1 gives 0, 16 gives 8.
  int allowed = 0;
  for (int s : {2, 4, 8})
    if (samples >= s) allowed = s;
  _settings.antiAliasing = allowed;
}

void QualitySettings::SetMasterTextureLimit(int limit) { _settings.masterTextureLimit = std::clamp(limit, 0, 3); }

}  // namespace platform
