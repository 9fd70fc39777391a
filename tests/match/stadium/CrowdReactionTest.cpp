/*
 * Sets up a kicker in the match scene, writes a last shot straight into the ball, places the ball
 * near the attacked goal and asks the crowd to judge it. The verdict is read from whether the
 * crowd's second audio source, on its child soundObj, is playing. That source is shared with the
 * goal cheers, so its state before each call affects the outcome.
 */
#include "footballers/player/Player.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "match/MatchFixture.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"

namespace {
// The match scene's crowd, with one reaction clip, judging the ball's last kick as it ends
// near the goal its kicker attacks.
class CrowdReactionTest : public MatchFixture {};

TEST_F(CrowdReactionTest, FastShotsAtGoalThatEndNearItDrawAReaction) {
  StartPlay();
  CrowdSystem& crowd = *Game::crowd.get();
  // 8000 samples at 8000 Hz last one second. No frames run after the call, so a started reaction
  // is still playing when it is checked.
  std::vector<float> samples(8000, 0.1f);
  auto reaction = platform::AudioClip::Create("reaction", samples, 1, 8000);
  crowd.reactionSounds = {reaction};
  auto* audio2 = crowd.transform().Find("soundObj")->object().GetComponent<platform::AudioSource>();
  ASSERT_NE(audio2, nullptr);
  platform::SceneObject& o = (*engine)->CreateObject("kicker");
  // The object stays inactive until all three components are attached, so they start up together.
  o.SetActive(false);
  Player* kicker = &o.AddComponent<Player>();
  o.AddComponent<BallController>();
  o.AddComponent<CharacterMotor>();
  o.SetActive(true);
  // Joining the team comes before the goal lookup, because the attacked goal is found through
  // kicker->team.
  Team::homeTeam->AddPlayer(*kicker);
  Goal* target = kicker->team->rivalGoal();
  ASSERT_NE(target, nullptr);

  // Each rejected row changes one condition. At 15 m/s a header draws a reaction but a foot shot
  // does not; at 19 m/s the foot shot does. The same shot fails 8 m out, and a pass fails even at
  // 25 m/s.
  struct Case {
    const char* what;
    Limb limb;
    float speed;
    ShotType type;
    float metresOut;
    bool reacts;
  } cases[] = {
      {"header at 15 m/s on the post", Limb::Head, 15, ShotType::Goal, 1, true},
      {"foot at 15 m/s", Limb::Foot, 15, ShotType::Goal, 1, false},
      {"foot at 19 m/s", Limb::Foot, 19, ShotType::Goal, 1, true},
      {"foot at 19 m/s but too far out", Limb::Foot, 19, ShotType::Goal, 8, false},
      {"fast but a pass", Limb::Foot, 25, ShotType::None, 1, false},
  };
  for (const Case& c : cases) {
    // A source still playing from the previous case would block the next reaction.
    audio2->Stop();
    ShotInfo& shot = *ball().shot;
    shot.owner = kicker;
    shot.shotLimb = c.limb;
    shot.shotSpeed = c.speed;
    shot.shotType = c.type;
    ball().SetPosition(target->position + target->direction * c.metresOut + platform::Vector3(0, 0.5f, 0));
    crowd.CheckAndPlayReactionSound(6);
    EXPECT_EQ(audio2->isPlaying(), c.reacts) << c.what;
  }

  // A reaction never interrupts a playing one (or a cheer) on the shared source.
  auto cheer = platform::AudioClip::Create("cheer", samples, 1, 8000);
  audio2->SetClip(cheer);
  audio2->Play();
  crowd.CheckAndPlayReactionSound(6);
  EXPECT_EQ(audio2->clip(), cheer);
}
}  // namespace
