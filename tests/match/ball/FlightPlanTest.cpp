#include <gtest/gtest.h>

#include <cmath>

#include "footballers/BallController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"
#include "platform/Physics.h"

using platform::Vector3;

namespace {

// The scene's own ball, with its authored body, against the closed-form plan of its kick.
class FlightPlanTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartPlay({0, 0.11f, 0});
    platform::SceneObject& o = (*engine)->CreateObject("kicker");
    controller = &o.AddComponent<BallController>();
    kicker = &o.AddComponent<Player>();
  }
  // Flies until the first landing and answers the ground point where the centre came down to
  // the radius, worked out from the last step in the air.
  Vector3 Landing() {
    float g = std::fabs(platform::Physics::gravity().y), r = ball().radius;
    for (int i = 0; i < static_cast<int>(8 / kStep); ++i) {
      Vector3 p = ball().position(), v = ball().bodyVelocity();
      Frames(1);
      Vector3 next = ball().position(), nextV = ball().bodyVelocity();
      bool touched = next.y <= r + 0.005f || (v.y < 0 && nextV.y >= 0);
      if (!touched || v.y >= 0) continue;
      float t = (v.y + std::sqrt(std::max(v.y * v.y + 2 * g * (p.y - r), 0.0f))) / g;
      return VectorXZ::XZ(p + v * t);
    }
    ADD_FAILURE() << "the ball never landed";
    return Vector3(0);
  }
  BallController* controller = nullptr;
  Player* kicker = nullptr;
};

// Lobbed passes and shots, driven passes, full-strength shots, headers, free kicks, high
// penalties and curled lobs and crosses, as the footballers make them.
TEST_F(FlightPlanTest, TheBallLandsWhereItsKickWasPlanned) {
  struct Case {
    const char* what;
    float speed, angle;
    int curve;  // 0 straight, else the kicking foot's side (-1 left, 1 right)
  } cases[] = {
      {"short lobbed pass", 12, 30, 0},   {"lobbed pass", 17, 30, 0},      {"long lobbed pass", 22, 30, 0},
      {"lobbed shot", 25, 30, 0},         {"driven pass", 15, 9, 0},       {"long driven pass", 22, 9, 0},
      {"soft shot", 16, 10, 0},           {"full shot", 25, 20, 0},        {"header", 15, 20, 0},
      {"free kick", 24, 20, 0},           {"high penalty", 21, 25, 0},     {"curled lob", 20, 30, 1},
      {"curled long lob", 22, 30, -1},    {"curled cross", 22, 20, 1},
  };
  for (const Case& c : cases) {
    ball().ResetPosition({-45, 0.11f, -20});
    Frames(2);
    controller->SetFoot(c.curve < 0 ? Foot::Left : Foot::Right);
    ball().StartHit(kicker, c.speed, c.angle, {45, 0, 20});
    if (c.curve != 0) ball().StartCurve(false);
    Vector3 planned = ball().shot->fallPoint;
    float error = VectorXZ::Distance(Landing(), planned);
    EXPECT_LT(error, 0.5f) << c.what << ": planned to land " << VectorXZ::Distance(planned, ball().shot->fallStart)
                           << " m out";
  }
}

// The ball flies without air drag, but on the ground it still slows as the passes' speeds were
// tuned for: the spin a rolling ball takes on is damped instead.
TEST_F(FlightPlanTest, AGroundPassRollsAsFarAsThePassesExpect) {
  struct Case {
    float speed, restsWithin[2];
  } cases[] = {{6, {8.2f, 11.2f}}, {12, {19, 26}}, {18, {31.6f, 43}}};
  for (const Case& c : cases) {
    ball().ResetPosition({-45, 0.11f, 0});
    Frames(2);
    ball().StartHit(nullptr, c.speed, 0, {45, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return ball().moveSpeed() < 0.5f; }, 15)) << c.speed;
    float rolled = ball().position().x + 45;
    EXPECT_GT(rolled, c.restsWithin[0]) << c.speed;
    EXPECT_LT(rolled, c.restsWithin[1]) << c.speed;
  }
}

}  // namespace
