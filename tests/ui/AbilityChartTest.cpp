/*
 * Builds an ability chart under a canvas and checks its corners, labels and drawing. The first
 * test feeds values to single axes through DefinePoint; the second lets Show fill all six from a
 * player and counts the triangles of a draw pass. The position and tactics data are shared static
 * state, so the fixture resets them before and after each test.
 */
#include "ui/AbilityChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PosInfo.h"
#include "data/players/TacticalPoint.h"
#include "platform/ImmediateDraw.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/UI.h"

using namespace platform;

namespace {

class AbilityChartTest : public InterfaceFixture {
 protected:
  AbilityChartTest() {
    PosInfo::ResetData();
    TacticalPoint::ResetData();
    // The chart is a child of a canvas, and one frame then runs so that it can set itself up
    // before a test touches its points.
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    chart = Make<AbilityChart>("AbilityChart", &canvas->transform());
    engine.Frames(1);
  }
  ~AbilityChartTest() override {
    PosInfo::ResetData();
    TacticalPoint::ResetData();
  }
  std::string Label(int id) { return UI::FindText(chart->points[static_cast<size_t>(id)], "text")->text; }
  // The corner's distance from the disc's centre as a share of the radius.
  float Reach(int id) { return glm::length(chart->corner(id)) / chart->radius(); }

  AbilityChart* chart = nullptr;
};

TEST_F(AbilityChartTest, EachCornerLiesAsFarOutAsItsMeanTowardsItsLabel) {
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE(chart->visibility());
  EXPECT_FLOAT_EQ(chart->radius(), 120);
  struct Case {
    int id;
    std::vector<int> values;
    float reach;
    const char* label;
  };
  // The corner uses the exact mean and the label a rounded one, with halves going to the even
  // number: 80 and 85 give a reach of 0.825 and the label 82, while 81 and 82 give 81.5 and also
  // the label 82.
  const Case cases[] = {{0, {80, 85}, 0.825f, "Attacking\n82"},
                        {1, {81, 82}, 0.815f, "Passing\n82"},
                        {2, {100}, 1, "Shooting\n100"},
                        {3, {0, 0}, 0, "Defending\n0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Passes only the part before the line break; the chart has to add the break and the number
    // itself.
    chart->DefinePoint(c.id, std::string(c.label).substr(0, std::string(c.label).find('\n')), c.values);
    EXPECT_NEAR(Reach(c.id), c.reach, 1e-5f);
    EXPECT_EQ(Label(c.id), c.label);
  }
  // Towards the label: the first axis points straight up from the disc.
  EXPECT_NEAR(chart->corner(0).x, 0, 1e-3f);
  EXPECT_GT(chart->corner(0).y, 0);
}

TEST_F(AbilityChartTest, APlayerFillsTheSixAxesAndThePolygonIsDrawnWhileShown) {
  auto player = std::make_shared<PlayerData>();
  player->ovr = 70;
  player->fieldPos = FieldPos::CM;
  player->attributes = std::make_shared<PlayerAttributes>();
  PlayerAttributes& a = *player->attributes;
  a.finishing = 60;
  a.passing = 75;
  a.tackling = 50;
  a.speed = 90;
  a.acceleration = 80;
  a.dribbling = 66;
  a.ballControl = 70;
  // Without a tactics board the positional ratings are his overall.
  chart->Show(*player);
  // Speed 85 lies midway between 90 and 80, and dribbling 68 between 66 and 70.
  const char* labels[] = {"Attacking\n65", "Passing\n75", "Shooting\n60", "Defending\n60", "Speed\n85", "Dribbling\n68"};
  for (int i = 0; i < AbilityChart::kAxes; ++i) EXPECT_EQ(Label(i), labels[i]);

  // Runs one draw pass and counts three vertices as a triangle. No frame runs between the calls
  // below, so a change of visibility must show in the very next pass.
  auto drawn = [] {
    int triangles = 0;
    ImmediateDraw::RunPass(720, [&](const std::vector<UIVertex>& t, const std::shared_ptr<Texture>&) {
      triangles += static_cast<int>(t.size()) / 3;
    });
    return triangles;
  };
  EXPECT_EQ(drawn(), 0);
  chart->SetVisibility(true);
  // Six axes make twelve triangles, two for each axis.
  EXPECT_EQ(drawn(), 12);
  chart->SetVisibility(false);
  EXPECT_EQ(drawn(), 0);
}

}  // namespace
