/*
 * Checks that a footballer's recorded frame can be played back onto him and that his live state
 * returns afterwards. Tests pose him, capture him with GetRecData or GetAnimatorStates, change
 * him, and then compare what playback restores with the capture. OnStartPlayback takes a whole
 * frame and OnStopPlayback undoes it, so whatever he was doing just before the start is what he
 * must come back to.
 */
#include <gtest/gtest.h>

#include "footballers/AnimLayer.h"
#include "footballers/AnimParam.h"
#include "footballers/body/BodyFixture.h"
#include "match/replay/GameRecData.h"
#include "platform/Animator.h"
#include "platform/CapsuleCollider.h"

using namespace platform;

namespace {

class ReplayCaptureTest : public BodyFixture {
 protected:
  // Builds the full path, such as "Base.Run", which is the form that fullPathHash reports. A hash
  // of the bare state name would not compare equal to it.
  static int Hash(const char* layer, const char* state) {
    return Animator::StringToHash(std::string(layer) + "." + state);
  }
  // A pose mid-play: running on the base layer, a kick fading in on the shots layer, an action
  // half through, and the parameters the locomotion last applied.
  static PlayerAnimatorParameters Pose(Player& p) {
    Animator& a = *p.animator;
    a.Play(Hash("Base", "Run"), AnimLayer::Base, 0.3f);
    a.Play(Hash("Actions", "Kick"), AnimLayer::Actions, 0.6f);
    // The fade lasts 0.5 and is entered at 0.2, so the capture has to find it part way through,
    // with a transTime of 0.2.
    a.CrossFade(Hash("Shots", "Kick"), 0.5f, AnimLayer::Shots, 0, 0.2f);
    PlayerAnimatorParameters params;
    params.moving = params.dribbling = params.guard = true;
    params.speed = 4.5f;
    params.direction = -0.4f;
    params.directionA = 0.25f;
    params.angularSpeed = 1.5f;
    // Stored on the footballer as well as applied to the animator, so both agree when the frame is
    // captured. The returned copy is what the restored animator is checked against.
    p.animParams = params;
    p.SetAnimatorParameters(params, kStep);
    return params;
  }
  // Somewhere else entirely: every layer idle from the start, other parameters, moved and turned.
  static void Elsewhere(Player& p) {
    // The goalkeeper's list is used so that his extra layer is reset as well. The bare name is
    // enough here because the layer is passed separately.
    for (int layer : AnimLayer::layersGk) p.animator->Play(Animator::StringToHash("Idle"), layer, 0);
    PlayerAnimatorParameters other;
    other.idle = true;
    p.SetAnimatorParameters(other, kStep);
    p.transform().SetPosition({-20, 0, 8});
    p.transform().SetForward({1, 0, 0});
  }
  static void ExpectSameStates(const std::vector<PlayerAnimatorState>& live, const std::vector<PlayerAnimatorState>& rec) {
    // The assertion leaves this helper when the sizes differ, which keeps the loop from indexing
    // past the shorter list.
    ASSERT_EQ(live.size(), rec.size());
    for (size_t i = 0; i < rec.size(); ++i) {
      EXPECT_EQ(live[i].layer, rec[i].layer);
      EXPECT_EQ(live[i].isTrans, rec[i].isTrans) << "layer " << rec[i].layer;
      // A fading layer is compared by its transition and a resting one by its state and time; the
      // other set of fields is not checked. Times may differ by 1e-4, as they pass through float
      // arithmetic.
      if (rec[i].isTrans) {
        EXPECT_EQ(live[i].transHash, rec[i].transHash) << "layer " << rec[i].layer;
        EXPECT_NEAR(live[i].transTime, rec[i].transTime, 1e-4f) << "layer " << rec[i].layer;
        EXPECT_NEAR(live[i].transDuration, rec[i].transDuration, 1e-4f) << "layer " << rec[i].layer;
      } else {
        EXPECT_EQ(live[i].hash, rec[i].hash) << "layer " << rec[i].layer;
        EXPECT_NEAR(live[i].time, rec[i].time, 1e-4f) << "layer " << rec[i].layer;
      }
    }
  }
  static void ExpectParameters(Animator& a, const PlayerAnimatorParameters& p) {
    EXPECT_EQ(a.GetBool(AnimParam::Idle), p.idle);
    EXPECT_EQ(a.GetBool(AnimParam::Moving), p.moving);
    EXPECT_EQ(a.GetBool(AnimParam::Dribbling), p.dribbling);
    EXPECT_EQ(a.GetBool(AnimParam::Guard), p.guard);
    EXPECT_EQ(a.GetBool(AnimParam::Holding), p.holding);
    EXPECT_EQ(a.GetBool(AnimParam::Motion), p.motion);
    EXPECT_FLOAT_EQ(a.GetFloat(AnimParam::Speed), p.speed);
    EXPECT_FLOAT_EQ(a.GetFloat(AnimParam::Direction), p.direction);
    EXPECT_FLOAT_EQ(a.GetFloat(AnimParam::DirectionA), p.directionA);
    EXPECT_FLOAT_EQ(a.GetFloat(AnimParam::AngularSpeed), p.angularSpeed);
  }
};

TEST_F(ReplayCaptureTest, ACapturedFrameRestoresPoseLayersTransitionAndParameters) {
  Player& p = Make({5, 0, 5});
  Frames(3);
  PlayerAnimatorParameters params = Pose(p);
  // Position, height and heading all differ from the ones Elsewhere sets, so a restore that
  // skipped one of them would show.
  p.transform().SetPosition({6, 0.25f, -3});
  p.transform().SetForward(glm::normalize(Vector3(1, 0, -1)));
  p.lookPoint = {1, 1, 1};
  PlayerRecData rec = p.GetRecData();

  ASSERT_EQ(rec.animStates.size(), AnimLayer::layers.size());
  EXPECT_EQ(rec.player, &p);
  EXPECT_EQ(rec.bodyPosition, Vector3(6, 0.25f, -3));
  // Index 4 is the place in AnimLayer::layers, not the layer's own number, which is why the layer
  // is checked as well.
  const PlayerAnimatorState& shots = rec.animStates[4];
  EXPECT_EQ(shots.layer, AnimLayer::Shots);
  EXPECT_TRUE(shots.isTrans);
  EXPECT_NEAR(shots.transTime, 0.2f, 1e-4f);
  EXPECT_EQ(rec.animStates[0].hash, Hash("Base", "Run"));
  EXPECT_FALSE(rec.animStates[0].isTrans);

  // Moved away after the capture and before playback starts. This makes (-20, 0, 8) with Idle on
  // the base layer the live state that OnStopPlayback must bring back, rather than the captured
  // pose.
  Elsewhere(p);
  GameRecData frame;
  frame.ballPosition = {2, 0.11f, 2};
  frame.players.push_back(rec);
  p.OnStartPlayback(frame);

  EXPECT_EQ(p.transform().position(), rec.bodyPosition);
  EXPECT_NEAR(glm::length(p.transform().forward() - rec.bodyDirection), 0, 1e-4f);
  // The look point comes from the ball in the frame, not from the (1, 1, 1) he was looking at when
  // captured.
  EXPECT_EQ(p.lookPoint, frame.ballPosition);
  ExpectSameStates(p.GetAnimatorStates(), rec.animStates);
  ExpectParameters(*p.animator, params);

  p.OnStopPlayback();
  EXPECT_EQ(p.transform().position(), Vector3(-20, 0, 8));
  EXPECT_NEAR(glm::length(p.transform().forward() - Vector3(1, 0, 0)), 0, 1e-4f);
  EXPECT_EQ(p.animator->GetCurrentStateInfo(AnimLayer::Base).fullPathHash, Hash("Base", "Idle"));
}

TEST_F(ReplayCaptureTest, AGoalkeeperAlsoCarriesHisOwnLayer) {
  Player& keeper = Make({0, 0, -45}, true);
  Frames(2);
  keeper.animator->Play(Hash("Goalkeeping", "Kick"), AnimLayer::Goalkeeping, 0.4f);
  std::vector<PlayerAnimatorState> states = keeper.GetAnimatorStates();
  ASSERT_EQ(states.size(), AnimLayer::layersGk.size());
  // The goalkeeping layer comes last in layersGk, so it is the last state captured.
  EXPECT_EQ(states.back().layer, AnimLayer::Goalkeeping);
  EXPECT_EQ(states.back().hash, Hash("Goalkeeping", "Kick"));
  EXPECT_NEAR(states.back().time, 0.4f, 1e-4f);

  // A disabled animator yields an empty list rather than stale states, so callers must accept zero
  // entries.
  keeper.animator->SetEnabled(false);
  EXPECT_TRUE(keeper.GetAnimatorStates().empty());
}

TEST_F(ReplayCaptureTest, ALayerFadingLiveIsNotForcedToTheRecordedState) {
  Player& p = Make({5, 0, 5});
  Frames(2);
  p.animator->Play(Hash("Base", "Run"), AnimLayer::Base, 0.5f);
  std::vector<PlayerAnimatorState> recorded = p.GetAnimatorStates();
  // The layer goes back to Idle after the recording, so that the recorded Run at 0.5 and the live
  // state differ.
  p.animator->Play(Animator::StringToHash("Idle"), AnimLayer::Base, 0);
  EXPECT_FALSE(p.IsLayerActive(AnimLayer::Base)) << "resting in Idle";
  p.animator->CrossFade(Hash("Base", "Kick"), 0.5f, AnimLayer::Base, 0, 0.1f);
  EXPECT_TRUE(p.IsLayerActive(AnimLayer::Base)) << "fading out of Idle";
  // During the fade the state being left still counts as active.
  EXPECT_TRUE(p.IsAnimActive(AnimLayer::Base, "Idle"));
  // The layer is in transition, so the recorded Run is not applied: the fade from Idle to Kick
  // goes on, and the current state is still Idle.
  p.SetAnimatorStates(recorded);
  EXPECT_TRUE(p.animator->IsInTransition(AnimLayer::Base));
  EXPECT_EQ(p.animator->GetCurrentStateInfo(AnimLayer::Base).fullPathHash, Hash("Base", "Idle"));
}

TEST_F(ReplayCaptureTest, AFrameWithoutHimHidesHimAtTheExitUntilTheReplayEnds) {
  Player& p = Make({5, 0, 5});
  Player& other = Make({-5, 0, 5});
  Seconds(0.3f);
  // Without this the loop over the colliders below would pass on an empty list and prove nothing.
  ASSERT_FALSE(p.colliders.empty());
  GameRecData frame;
  // The frame holds the other footballer alone, which is what marks this one as absent.
  frame.players.push_back(other.GetRecData());
  p.OnStartPlayback(frame);
  EXPECT_FALSE(p.object().activeSelf());
  EXPECT_EQ(p.transform().position(), Game::pitch->exitPoint);
  for (CapsuleCollider* c : p.colliders) EXPECT_FALSE(c->enabled());

  // Ending playback undoes both the hiding and the move to the exit point, back to where he stood.
  p.OnStopPlayback();
  EXPECT_TRUE(p.object().activeSelf());
  EXPECT_EQ(p.transform().position(), Vector3(5, 0, 5));
}

}  // namespace
