#pragma once
#include <vector>

#include "match/team/PositionData.h"
#include "platform/Component.h"

// The scene's line movement data: one entry per line (DF, MF, FW) while a team attacks and
// while it defends.
class PD : public platform::Component {
 public:
  static PD* current;
  static void Reset() { current = nullptr; }

  std::vector<PositionData> positionsA;
  std::vector<PositionData> positionsD;

  // Authored: "positionsA" and "positionsD", lists of line entries.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
