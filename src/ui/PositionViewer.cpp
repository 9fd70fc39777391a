/*
 * Lights the areas of a pitch diagram for one player. The areas are gathered at start; each
 * showing then colours those whose names match one of his best positions.
 */
#include "ui/PositionViewer.h"

#include <cctype>
#include <string>

#include "data/players/PlayerData.h"
#include "data/players/PosInfo.h"
#include "foundation/color/ColorX.h"
#include "platform/Image.h"

using namespace platform;

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void PositionViewer::OnCreate() { Initialize(); }

void PositionViewer::OnStart() {
  _areas.clear();
  for (const auto& child : object().children())
    if (auto* area = child->GetComponent<Image>()) _areas.push_back(area);
  SetVisibility(false);
}

void PositionViewer::Show(const PlayerData& player) {
  // Dimming every area first clears what the previous player lit.
  for (Image* area : _areas) area->color = Color(1, 1, 1, kRestAlpha);
  for (const Ref<PosInfo>& pos : PosInfo::GetBestPositions(player)) {
    if (!pos) continue;
    std::string wanted(ToString(pos->fieldPos));
    bool own = pos->fieldPos == player.fieldPos;
    // Only the area's name is upper-cased, so "gk" matches a position that reads "GK".
    for (Image* area : _areas)
      if (Upper(area->name()) == wanted) area->color = ColorX::ToColor(own ? kOwnColor : kOtherColor, kLitAlpha);
  }
}
