/*
 * Checks the diagram that lights up the positions a footballer can play. The fixture fills the
 * static lists of TacticalPoint and PosInfo with a small board and then makes the diagram on a
 * canvas. Show recolours the areas for one player, and the test compares every area by name with
 * the colour it expects.
 */
#include "ui/PositionViewer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "data/players/PosInfo.h"
#include "foundation/color/ColorX.h"
#include "data/players/TacticalPoint.h"
#include "platform/Image.h"
#include "support/InterfaceFixture.h"

using namespace platform;

namespace {

// The shipped diagram over a board of a keeper, two centre backs, a left back and three
// midfielders.
class PositionViewerTest : public InterfaceFixture {
 protected:
  PositionViewerTest() {
    // Both lists are static: they are emptied before the board is laid, so that only its seven
    // points count, and again afterwards for the tests that follow.
    PosInfo::ResetData();
    TacticalPoint::ResetData();
    Point(1, FieldPos::GK, Side::Center, 0, 0);
    Point(2, FieldPos::CB, Side::Left, -60, 100);
    Point(3, FieldPos::CB, Side::Right, 60, 100);
    Point(4, FieldPos::LB, Side::Left, -110, 100);
    Point(5, FieldPos::CM, Side::Center, 0, 300);
    Point(6, FieldPos::LM, Side::Left, -200, 300);
    Point(7, FieldPos::CF, Side::Center, 0, 500);
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    viewer = Make<PositionViewer>("PositionViewer", &canvas->transform());
    engine.Frames(1);
  }
  ~PositionViewerTest() override {
    PosInfo::ResetData();
    TacticalPoint::ResetData();
  }
  // Enters one point in both lists. The main position is worked out from the field position, so
  // the two cannot disagree.
  static void Point(int id, FieldPos pos, Side side, float x, float y) {
    auto point = std::make_shared<TacticalPoint>();
    point->id = id;
    point->fieldPos = pos;
    point->mainPos = PlayerPos::GetMainPos(pos);
    point->side = side;
    point->position = {x, y};
    TacticalPoint::AddPoint(point);
    PosInfo::AddPosition(*point);
  }
  // The areas are keyed by the names of their objects, the same names the cases use.
  std::map<std::string, Color> Colours() {
    std::map<std::string, Color> out;
    for (Image* area : viewer->areas()) out[area->name()] = area->color;
    return out;
  }

  PositionViewer* viewer = nullptr;
};

TEST_F(PositionViewerTest, ThePlayersPositionsAreLitHisOwnInGreen) {
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->visibility());
  // The board names six different positions and the diagram has twelve areas, so some have no
  // point behind them and must stay at rest.
  EXPECT_EQ(viewer->areas().size(), 12u);
  const Color rest(1, 1, 1, 0.3f), own = ColorX::ToColor("00FF1E", 0.6f), other = ColorX::ToColor("DDF15C", 0.6f);
  struct Case {
    FieldPos pos;
    Foot foot;
    std::map<std::string, Color> lit;
  };
  // The left-footed centre back also lights LB, in the second colour; the keeper and the centre
  // forward light only their own area.
  const Case cases[] = {{FieldPos::GK, Foot::Right, {{"GK", own}}},
                        {FieldPos::CB, Foot::Left, {{"CB", own}, {"LB", other}}},
                        {FieldPos::CF, Foot::None, {{"CF", own}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.pos)));
    PlayerData player;
    player.fieldPos = c.pos;
    player.mainPos = PlayerPos::GetMainPos(c.pos);
    player.foot = c.foot;
    // The same viewer serves all the cases, so Show must also put out what the case before had
    // lit.
    viewer->Show(player);
    for (auto [name, colour] : Colours()) {
      SCOPED_TRACE(name);
      auto lit = c.lit.find(name);
      // An area the case does not list is expected at rest, so one lit by mistake fails as well.
      EXPECT_EQ(colour, lit == c.lit.end() ? rest : lit->second);
    }
  }
}

}  // namespace
