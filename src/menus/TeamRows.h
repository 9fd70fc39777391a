#pragma once
#include "data/RegionInfo.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

class GridControl;
class RowControl;
class UIComponent;

// What the match screens' team lists share: the teams of a region, their rows and the one
// selected row of a list.
class TeamRows {
 public:
  // The teams of the region (clubs of its country, or national teams of its region) that have
  // players of their own, by shown name.
  static List<Ref<TeamData>> OfRegion(const List<Ref<TeamData>>& teams, const RegionInfo& region);
  // The region's flag and name at the paths iconPath and namePath below screen, then one row per
  // team, none selected.
  static void Fill(UIComponent& screen, const std::string& iconPath, const std::string& namePath,
                   const RegionInfo& region, GridControl& grid, const List<Ref<TeamData>>& teams);
  // Makes row the selection held in selected: nothing when it already is; the old row loses its
  // mark and colour, the new one takes them.
  static void Select(RowControl*& selected, RowControl* row);
  static Ref<TeamData> TeamOf(const RowControl* row);
};
