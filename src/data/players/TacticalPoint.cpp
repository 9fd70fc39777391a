/*
 * Registers the slots of the tactics board in static lists and loads the shipped board when there
 * are no pitch slots. AddPoint puts a slot into the full list and the list of its type, so the
 * lists share the same objects. EnsureBoard looks at the registered slots, then at the failure
 * flag, and only then reads the file; each slot it loads also gets a rating entry in PosInfo.
 * ResetData allows a new attempt but does not touch PosInfo, which has its own reset.
 */
#include "data/players/TacticalPoint.h"

#include <optional>
#include <string>

#include "data/players/PlayerPos.h"
#include "data/players/PlayerTactics.h"
#include "data/players/PosInfo.h"
#include "platform/Content.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"

List<Ref<TacticalPoint>> TacticalPoint::points;
List<Ref<TacticalPoint>> TacticalPoint::subsPoints;
List<Ref<TacticalPoint>> TacticalPoint::tacticalPoints;
bool TacticalPoint::_boardMissing = false;

int TacticalPoint::CompareTo(const TacticalPoint& other) const {
  if (fieldPos == other.fieldPos) return 0;
  return fieldPos < other.fieldPos ? -1 : 1;
}

void TacticalPoint::ResetData() {
  points.clear();
  subsPoints.clear();
  tacticalPoints.clear();
  _boardMissing = false;
}

void TacticalPoint::AddPoint(const Ref<TacticalPoint>& point) {
  if (!point) return;
  points.push_back(point);
  // A point of type All goes into neither of the two narrower lists.
  if (point->isSubs()) subsPoints.push_back(point);
  if (point->isTactical()) tacticalPoints.push_back(point);
}

Ref<TacticalPoint> TacticalPoint::FindTacticalPoint(std::int32_t id) {
  for (const Ref<TacticalPoint>& point : tacticalPoints)
    if (point->id == id) return point;
  return nullptr;
}

namespace {
constexpr const char* kShippedBoard = "resources/Tactics/board.json";

Side SideFromName(const std::string& name) {
  for (Side side : {Side::Left, Side::Right})
    if (name == ToString(side)) return side;
  // A missing or unknown side counts as the centre; the names above must match exactly, including
  // case.
  return Side::Center;
}

// The shipped board: its height in board units (it spans the pitch length) and its pitch slots,
// each named by its area's field position and placed at board x (across) and y (along).
bool LoadShippedBoard() {
  std::optional<platform::Json> board = platform::Content::ReadJson(kShippedBoard);
  if (!board || !board->is_object() || !(*board)["points"].is_array()) return false;
  // Without a height the slots still load, but BoardToPitch then gives each of them the pitch
  // position (0, 0, 0).
  float height = platform::JsonValue::Get(*board, "height", 0.0f);
  for (const platform::Json& entry : (*board)["points"]) {
    auto point = std::make_shared<TacticalPoint>();
    point->id = platform::JsonValue::Get(entry, "id", 0);
    point->fieldPos = PlayerPos::StrToFieldPos(platform::JsonValue::Get(entry, "area", std::string()));
    // An id of 0 means no slot in PlayerTactics, so ids start at 1. A bad entry is skipped and the
    // others still load.
    if (point->id <= 0 || point->fieldPos == FieldPos::None) continue;
    point->mainPos = PlayerPos::GetMainPos(point->fieldPos);
    point->side = SideFromName(platform::JsonValue::Get(entry, "side", std::string()));
    point->position = {platform::JsonValue::Get(entry, "x", 0.0f), platform::JsonValue::Get(entry, "y", 0.0f)};
    point->worldPosition = PlayerTactics::BoardToPitch(point->position, height);
    TacticalPoint::AddPoint(point);
    // This must follow the assignments above, because AddPosition copies the position and derives
    // foot and radius from the side and field position.
    PosInfo::AddPosition(*point);
  }
  // The type stays at its default, Tactical, so every accepted entry is in this list.
  return !TacticalPoint::tacticalPoints.empty();
}
}  // namespace

bool TacticalPoint::EnsureBoard() {
  // Only pitch slots count here: a board with nothing but bench slots still leads to a load.
  if (!tacticalPoints.empty()) return true;
  // A board that failed once is not read again until the lists are reset.
  if (_boardMissing) return false;
  if (LoadShippedBoard()) return true;
  platform::Log::Error(std::string(kShippedBoard) + " gives no pitch slots: team sheets stay empty");
  _boardMissing = true;
  return false;
}
