/*
 * Checks how two touching materials settle on one friction or bounciness, and how a material is
 * read from JSON. When the sides name different rules one of them wins, whichever side it is on.
 */
#include <gtest/gtest.h>

#include "platform/PhysicsMaterial.h"

using namespace platform;

namespace {

TEST(PhysicsMaterial, TheStrongerRuleOfTheTwoSidesCombines) {
  using C = PhysicsCombine;
  // With 0.2 and 0.8, Average gives 0.5, Minimum 0.2, Multiply 0.16 and Maximum 0.8, so the result
  // shows which rule won.
  struct Case {
    C a, b;
    float expected;
  } cases[] = {
      {C::Average, C::Average, 0.5f},  {C::Minimum, C::Average, 0.2f}, {C::Average, C::Multiply, 0.16f},
      {C::Maximum, C::Minimum, 0.8f},  {C::Multiply, C::Maximum, 0.8f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected);  // either side
  }
  PhysicsMaterial ball, post;
  ball.bounciness = 0.6f;
  post.bounciness = 0.2f;
  post.bounceCombine = C::Maximum;
  // The post's Maximum picks the larger of 0.6 and 0.2; an average would give 0.4.
  EXPECT_FLOAT_EQ(PhysicsMaterial::CombinedBounciness(ball, post), 0.6f);
  EXPECT_FLOAT_EQ(PhysicsMaterial::CombinedFriction(ball, post), 0.6f);
}

TEST(PhysicsMaterial, AuthoredValuesAreReadAndBadOnesKeepTheDefault) {
  auto m = PhysicsMaterial::FromJson(Json::parse(R"({"friction": 0.3, "bounciness": 1.7, "bounceCombine": "Maximum"})"));
  EXPECT_FLOAT_EQ(m->friction, 0.3f);
  EXPECT_FLOAT_EQ(m->bounciness, 1);  // at most all the speed comes back
  EXPECT_EQ(m->bounceCombine, PhysicsCombine::Maximum);
  auto bad = PhysicsMaterial::FromJson(Json::parse(R"({"friction": "high", "frictionCombine": "Sometimes"})"));
  EXPECT_FLOAT_EQ(bad->friction, PhysicsMaterial().friction);
  EXPECT_EQ(bad->frictionCombine, PhysicsCombine::Average);
  // JSON of the wrong kind still yields a material, filled with defaults, not null.
  EXPECT_FLOAT_EQ(PhysicsMaterial::FromJson(Json::array())->bounciness, 0);
}

}  // namespace
