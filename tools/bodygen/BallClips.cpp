/*
 * Builds the clips that have to do with the ball: controls, passes, shots, set pieces, headers,
 * throw-ins, the keeper's releases, skills and shielding. A Kick holds the angles and times of one
 * kick; Windup, Strike and Follow turn it into three poses, each starting from the one before.
 * FootKick and RunUpKick place these poses in time, and Both stores the kick for either foot.
 * BallClips::Add varies a few Kick values by copying, so an early change also reaches the later
 * copies. Times given with "contact" or "release" have to agree with the keys they belong to.
 */
#include "ClipBook.h"
#include "ClipMaker.h"

namespace bodygen {

namespace {
const std::string kFile = "clips_ball";

// A kick with the right foot, from a wind-up through contact to the follow-through.
struct Kick {
  float windup = 30, knee = 85, strike = -40, follow = -75, lean = 4, plant = 25;
  float contact = 0.1f, length = 0.9f;
};

// The plant angle bends the standing leg: 25 gives a thigh of -25, a shin of 30 and a foot of -6,
// which add up to -1, so the sole stays nearly flat on the ground.
Pose Windup(const Kick& k) {
  Pose p = Stance();
  p.R("UpperLeg", {k.windup, 0, 4}).R("LowerLeg", {k.knee, 0, 0}).R("Foot", {25, 0, 0});
  p.L("UpperLeg", {-k.plant, 0, 4}).L("LowerLeg", {k.plant + 5, 0, 0}).L("Foot", {-6, 0, 0});
  p.L("UpperArm", {-30, 0, -52}).L("LowerArm", {0, -25, 0}).R("UpperArm", {25, 0, -58}).R("LowerArm", {0, -30, 0});
  p.B("Spine", {k.lean, -14, -6}).B("Chest", {2, -8, 0}).B("Hips", {0, -12, 0}).Hips({0, -0.05f, -0.02f});
  return p;
}
// Starts from the wind-up, so the standing leg and the bend of the elbows carry over. The body
// turns through the ball: the hips go from a yaw of -12 to 10.
Pose Strike(const Kick& k) {
  Pose p = Windup(k);
  p.R("UpperLeg", {k.strike, 0, 2}).R("LowerLeg", {18, 0, 0}).R("Foot", {35, 0, 0});
  p.B("Spine", {k.lean - 4, 8, -4}).B("Chest", {0, 6, 0}).B("Hips", {-4, 10, 0}).Hips({0, -0.04f, 0.03f});
  p.L("UpperArm", {-20, 0, -45}).R("UpperArm", {-20, 0, -60});
  return p;
}
// The spine falls back as the leg rises: the default lean of 4 becomes -6 here.
Pose Follow(const Kick& k) {
  Pose p = Strike(k);
  p.R("UpperLeg", {k.follow, 0, 0}).R("LowerLeg", {12, 0, 0}).R("Foot", {25, 0, 0});
  p.B("Spine", {k.lean - 10, 14, -2}).B("Hips", {-8, 16, 0}).Hips({0, -0.02f, 0.08f});
  p.L("UpperLeg", {-10, 0, 3}).L("LowerLeg", {10, 0, 0}).L("Foot", {20, 0, 0});
  return p;
}

// The follow-through comes 0.16 s after contact and must stay before 85 percent of the length, the
// time given to Settle. A contact of 0.06 and a length of 0.6 give keys at 0, 0.06 and 0.22, then
// 0.51.
Clip FootKick(const std::string& name, const Kick& k) {
  Clip c =
      ClipMaker::Make(name, kFile, k.length, {{0, Windup(k)}, {k.contact, Strike(k)}, {k.contact + 0.16f, Follow(k)}});
  return ClipMaker::Settle(c, k.length * 0.85f);
}

// A kick of both feet: the right-foot clip and its mirror, "_R" and "_L".
void Both(std::vector<Clip>& clips, const std::string& trigger, Clip right) {
  clips.push_back(right.Mirrored(trigger + "_L"));
  right.name = trigger + "_R";
  clips.push_back(right);
}

// A run-up of two steps to the ball for a kick from a set piece.
Clip RunUpKick(const std::string& name, float contact, const Kick& k) {
  Clip c;
  c.name = name, c.file = kFile, c.length = contact + 0.75f, c.rootMotion = true;
  Gait step;
  step.hipForward = 34, step.kneeSwing = 70, step.armSwing = 24, step.lean = 6;
  float stride = 1.25f;
  c.Keyed(0, step.At(0).At({0, 0, 0}));
  c.Keyed(contact * 0.33f, step.At(0.35f).At({0, 0, stride * 0.45f}));
  c.Keyed(contact * 0.62f, Windup(k).At({0, 0, stride * 1.1f}));
  c.Keyed(contact, Strike(k).At({0, 0, stride * 1.45f}));
  c.Keyed(contact + 0.18f, Follow(k).At({0, 0, stride * 1.75f}));
  c.Keyed(contact + 0.6f, Stance().At({0, 0, stride * 2.0f}));
  // The same pose and place as the key before, so he stands still for the last 0.15 s.
  c.Keyed(c.length, Stance().At({0, 0, stride * 2.0f}));
  return c;
}

// Power scales only the arch of spine and chest; neck, arms and legs stay the same.
Pose Header(float power) {
  Pose p = Stance();
  p.B("Spine", {-10 * power, 0, 0}).B("Chest", {-8 * power, 0, 0}).B("Neck", {-15, 0, 0}).B("Head", {-12, 0, 0});
  p.Both("UpperArm", {-20, 0, -35}).Both("LowerArm", {0, -50, 0});
  p.Both("UpperLeg", {-15, 0, 5}).Both("LowerLeg", {30, 0, 0}).Hips({0, -0.04f, -0.03f});
  return p.Ball({0, 1.86f, 0.16f});
}
// Built on Header with the same power, so arms and legs carry over while the trunk snaps forward.
// At power 1 the spine goes from -10 to 14, and the ball moves from 1.86 high and 0.16 ahead to
// 1.8 and 0.22.
Pose Nod(float power, float turn) {
  Pose p = Header(power);
  p.B("Spine", {14 * power, turn, 0})
      .B("Chest", {10 * power, turn * 0.5f, 0})
      .B("Neck", {10, 0, 0})
      .B("Head", {12, turn, 0});
  p.Hips({0, -0.02f, 0.04f});
  return p.Ball({0, 1.8f, 0.22f});
}

// Kind must be 2 to 6. The switch takes any other number in its default, but the table of ball
// positions at the end has just five entries and is read at kind - 2.
Pose Control(int kind) {
  Pose p = Stance();
  switch (kind) {
    case 2:
      p.R("UpperLeg", {-65, 0, 4}).R("LowerLeg", {70, 0, 0}).R("Foot", {10, 0, 0}).B("Spine", {-4, 0, 0});
      break;
    case 3:
      p.L("UpperLeg", {-65, 0, 4}).L("LowerLeg", {70, 0, 0}).L("Foot", {10, 0, 0}).B("Spine", {-4, 0, 0});
      break;
    case 4:
      p.B("Spine", {-16, 0, 0}).B("Chest", {-10, 0, 0}).Both("UpperArm", {-10, 0, -30}).Both("LowerArm", {0, -40, 0});
      break;
    case 5:
      p.B("Spine", {-12, 20, 0}).B("Chest", {-8, 12, 0}).Both("UpperArm", {-10, 0, -25});
      break;
    default:
      p.B("Neck", {-18, 0, 0}).B("Head", {-20, 0, 0}).B("Spine", {-6, 0, 0}).Both("UpperArm", {-10, 0, -40});
      break;
  }
  // Written after the switch, this also covers the raised leg of kinds 2 and 3. It straightens the
  // standing leg, and the two lines below give the raised one its 70 degrees again.
  p.Both("LowerLeg", {kind == 2 || kind == 3 ? 0.0f : 18.0f, 0, 0}).Hips({0, -0.02f, 0});
  if (kind == 2) p.R("LowerLeg", {70, 0, 0});
  if (kind == 3) p.L("LowerLeg", {70, 0, 0});
  const Vector3 ball[] = {
      {0.1f, 0.62f, 0.28f}, {-0.1f, 0.62f, 0.28f}, {0, 1.28f, 0.2f}, {0.05f, 1.26f, 0.2f}, {0, 1.92f, 0.1f}};
  return p.Ball(ball[kind - 2]);
}

Clip ControlClip(int kind) {
  Pose touch = Control(kind), give = touch, down = Stance();
  give.Add("Spine", {-4, 0, 0});
  // The ball sinks with the cushioning body: for kind 2 from 0.62 to 0.52. It then drops to 0.11
  // in front of him and rests there from 0.55 s to the end.
  give.ball.y -= 0.1f;
  down.Ball({0, 0.11f, 0.45f});
  return ClipMaker::Make("Control_" + std::to_string(kind), kFile, 1.0f,
                         {{0, touch}, {0.15f, give}, {0.55f, down}, {1.0f, down}});
}

// Reach shifts both arm joints: 10 gives -20 and -63, 20 gives -30 and -66, and the release with
// -40 gives 30 and -48.
Pose Throw(float reach) {
  Pose p = Stance();
  p.Both("UpperArm", {-10 - reach, 0, 80}).Both("LowerArm", {0, -60 - reach * 0.3f, 0});
  p.B("Spine", {-14, 0, 0}).B("Chest", {-8, 0, 0}).Both("UpperLeg", {-5, 0, 4});
  return p.Ball({0, 2.05f, -0.1f});
}

// Here t runs from 0 to 1 over the skill while the gait gets twice that, so it is asked for phases
// up to 2. The id then overrides parts of the running pose.
Pose Skill(int id, float t) {
  Pose p = Gait{}.At(t * 2);
  p.B("Spine", {12, 0, 0}).Both("UpperArm", {0, 0, -55});
  if (id == 1) p.R("UpperLeg", {-20 + 50 * t, 0, 0}).R("LowerLeg", {90 * t, 0, 0});
  if (id == 2) p.R("UpperLeg", {-35, 0, 6 - 20 * t}).R("LowerLeg", {40, 0, 0}).B("Hips", {0, 30 * t, 0});
  if (id == 3) p.B("Hips", {0, -90 * t, 0}).L("UpperLeg", {-30, 0, 8}).L("LowerLeg", {45, 0, 0});
  return p;
}

Clip SkillClip(int id) {
  // Indexed with id - 1, so the id must be 1, 2 or 3.
  const float lengths[] = {0.8f, 1.0f, 0.9f};
  float len = lengths[id - 1];
  Clip c;
  c.name = "Skill_" + std::to_string(id), c.file = kFile, c.length = len, c.rootMotion = true, c.animatesBall = true;
  const float speed = 4.0f;
  for (int k = 0; k <= 5; ++k) {
    float t = k / 5.0f;
    Pose p = Skill(id, t);
    // The turn of skill 3 eases in and out: at t = 0.4 it has reached about -48 of its -135
    // degrees. This comes on top of the hips' own turn in Skill.
    float yaw = id == 3 ? -135 * t * t * (3 - 2 * t) : 0;
    // Skill 3 covers three tenths of the ground, 4 * 0.9 * 0.3 = 1.08, against 3.2 for skill 1 and
    // 4 for skill 2.
    p.At({0, 0, speed * len * t * (id == 3 ? 0.3f : 1.0f)}, yaw);
    Vector3 ball(0.05f, 0.11f, 0.4f);
    // The ball positions leave out the distance run, so they are offsets from the footballer. At t
    // = 0.2 the ball is still low at 0.19; from the next key, t = 0.4, it comes down from 0.65 to
    // 0.11.
    if (id == 1)
      ball =
          t < 0.25f ? Vector3(0.1f, 0.11f + 0.4f * t, 0.3f - 0.6f * t) : Vector3(0, 0.11f + 0.9f * (1 - t), 0.6f * t);
    if (id == 2)
      ball = Vector3(0.1f - 0.2f * t, 0.11f + (t > 0.6f ? 0.5f * (t - 0.6f) : 0),
                     0.35f - 0.3f * t + (t > 0.6f ? 0.8f * (t - 0.6f) : 0));
    // The ball goes round him by 3.2 radians, a little over half a circle: from 0.35 in front to
    // about 0.35 behind.
    if (id == 3) ball = Vector3(0.2f * std::sin(3.2f * t), 0.11f, 0.35f * std::cos(3.2f * t));
    p.Ball(ball);
    c.Keyed(len * t, p);
  }
  // 0.2 s of 0.8 s is t = 0.25, the point where the ball's path changes above. For skill 2, which
  // lasts 1 s, 0.6 s is likewise where its ball begins to rise.
  if (id == 1) c.On("flick", 0.2f);
  if (id == 2) c.On("flick", 0.6f);
  return c;
}
}  // namespace

void BallClips::Add(std::vector<Clip>& clips) {
  for (int kind = 2; kind <= 6; ++kind) {
    Clip c = ControlClip(kind);
    c.animatesBall = true;
    clips.push_back(c);
  }
  // Triggers and release delays of the kicks.
  Kick pass;
  pass.windup = 20, pass.knee = 60, pass.strike = -25, pass.follow = -45, pass.contact = 0.13f, pass.length = 0.8f;
  Clip pass2 = FootKick("Pass_2", pass);
  Both(clips, "Pass_2", pass2.On("contact", 0.13f));
  Kick side = pass;
  side.contact = 0.13f;
  Clip pass5 = FootKick("Pass_5", side);
  // The offsets go to every key, so the opened hip and turned body last from wind-up to recovery.
  // Here the bone name carries its side.
  for (auto& k : pass5.keys) k.pose.Add("RightUpperLeg", {0, 0, -18}).Add("Hips", {0, -20, 0});
  Both(clips, "Pass_5", pass5.On("contact", 0.13f));
  Kick quick = pass;
  quick.windup = 12, quick.knee = 45, quick.contact = 0.06f, quick.length = 0.6f;
  Both(clips, "Pass_4", FootKick("Pass_4", quick).On("contact", 0.06f));
  // Uses the quick kick with the thigh raised by another 35 degrees, so the strike angle of -25
  // becomes -60. The ball stays at one spot in front of the knee in these keys.
  Clip knee = FootKick("Pass_3", quick);
  for (auto& k : knee.keys) k.pose.Add("RightUpperLeg", {-35, 0, 0}).Ball({0.1f, 0.6f, 0.3f});
  knee.animatesBall = true;
  Both(clips, "Pass_3", knee.On("contact", 0.06f));
  Kick shot;
  shot.contact = 0.13f, shot.length = 1.0f;
  Clip s1 = FootKick("Shot_1", shot);
  // At 0.08 s the leg has already gone 80 percent of the way to the strike, against about 62
  // percent at an even pace. The key goes in at index 1 to keep the times rising: 0, 0.08, 0.13.
  s1.keys.insert(s1.keys.begin() + 1, Clip::Key{0.08f, Pose::Lerp(Windup(shot), Strike(shot), 0.8f)});
  // Two contacts with different labels: "pass" at the inserted key and "shot" at the strike. A
  // change to either key time has to be repeated here.
  Both(clips, "Shot_1", s1.On("contact", 0.08f, "pass").On("contact", 0.13f, "shot"));
  Kick moving = shot;
  moving.lean = 10, moving.follow = -60;
  Clip s2 = FootKick("Shot_2", moving);
  s2.rootMotion = true;
  // The root advances by 3 per second and stops at 1.2, reached at 0.4 s. The key inserted
  // afterwards is not touched by this loop, so it brings its own 3 * 0.08 = 0.24.
  for (size_t i = 0; i < s2.keys.size(); ++i)
    s2.keys[i].pose.root = Vector3(0, 0, std::min(1.2f, 3.0f * s2.keys[i].time));
  s2.keys.insert(s2.keys.begin() + 1,
                 Clip::Key{0.08f, Pose::Lerp(Windup(moving), Strike(moving), 0.8f).At({0, 0, 0.24f})});
  Both(clips, "Shot_2", s2.On("contact", 0.08f, "pass").On("contact", 0.13f, "shot"));
  Kick sudden = shot;
  sudden.contact = 0.15f;
  Clip s3 = FootKick("Shot_3", sudden);
  for (auto& k : s3.keys) k.pose.Add("Hips", {0, 35, 0}).Add("Spine", {0, 20, 0});
  Both(clips, "Shot_3", s3.On("contact", 0.15f));
  Kick volley = shot;
  // A negative wind-up means the thigh is already lifted forward before the swing, which suits a
  // ball 0.9 high.
  volley.windup = -10, volley.knee = 70, volley.strike = -70, volley.follow = -95, volley.contact = 0.16f;
  Clip s4 = FootKick("Shot_4", volley);
  for (auto& k : s4.keys) k.pose.Ball({0.1f, 0.9f, 0.32f}).Add("Spine", {-10, 0, 0});
  s4.animatesBall = true;
  Both(clips, "Shot_4", s4.On("contact", 0.16f));
  Kick setPiece = shot;
  setPiece.windup = 40, setPiece.knee = 95, setPiece.follow = -85;
  Both(clips, "Kick_1", RunUpKick("Kick_1", 0.77f, setPiece).On("contact", 0.77f));
  Kick lofted = setPiece;
  // The lean back grows from wind-up to follow-through, where the spine reaches -16.
  lofted.lean = -6, lofted.follow = -100;
  Both(clips, "Kick_2", RunUpKick("Kick_2", 0.77f, lofted).On("contact", 0.77f));

  // Head_1 turns to the side, by 15 degrees at contact and 8 afterwards. Head_2 goes straight
  // ahead with more power.
  Clip h1 = ClipMaker::Make("Head_1", kFile, 0.7f, {{0, Header(1)}, {0.06f, Nod(1, 15)}, {0.3f, Nod(0.6f, 8)}});
  h1.animatesBall = true;
  clips.push_back(ClipMaker::Settle(h1, 0.65f).On("contact", 0.06f));
  Clip h2 = ClipMaker::Make("Head_2", kFile, 0.75f, {{0, Header(1.4f)}, {0.06f, Nod(1.5f, 0)}, {0.3f, Nod(1, 0)}});
  h2.animatesBall = true;
  clips.push_back(ClipMaker::Settle(h2, 0.7f).On("contact", 0.06f));

  Pose release = Throw(-40);
  // The spine swings from -14 to 18 and the ball from behind the head to 0.45 ahead. It is keyed
  // at 0.5 s, the time given with "release".
  release.B("Spine", {18, 0, 0}).Ball({0, 1.95f, 0.45f});
  Clip throwIn = ClipMaker::Make("ThrowIn", kFile, 1.1f, {{0, Throw(10)}, {0.3f, Throw(20)}, {0.5f, release}});
  throwIn.animatesBall = true;
  clips.push_back(ClipMaker::Settle(throwIn, 1.0f).On("release", 0.5f));

  // The starting pose of the keeper's three releases; the later poses back, cock and drop are
  // copies, so a change here shows up in each of them.
  Pose hold = Stance();
  hold.Both("UpperArm", {-40, 0, -62}).Both("LowerArm", {0, -78, 0}).Ball({0, 1.1f, 0.3f});
  Pose roll = Stance();
  roll.R("UpperArm", {-35, 0, -75}).B("Spine", {40, 0, 0}).Both("UpperLeg", {-45, 0, 6}).Both("LowerLeg", {60, 0, 0});
  roll.L("UpperLeg", {-70, 0, 4}).Hips({0, -0.22f, 0}).Ball({0.15f, 0.2f, 0.55f});
  Pose back = hold;
  back.R("UpperArm", {40, 0, -60}).B("Spine", {25, 0, 0}).Hips({0, -0.12f, 0}).Ball({0.25f, 0.4f, -0.25f});
  Clip hand1 = ClipMaker::Make("Hand_1", kFile, 1.2f, {{0, hold}, {0.35f, back}, {0.6f, roll}});
  hand1.animatesBall = true;
  clips.push_back(ClipMaker::Settle(hand1, 1.1f).On("release", 0.6f));
  Pose cock = hold;
  cock.R("UpperArm", {40, 0, 60}).R("LowerArm", {0, -80, 0}).B("Spine", {-8, -30, 0}).Ball({0.35f, 1.9f, -0.25f});
  Pose sling = cock;
  sling.R("UpperArm", {-60, 0, 75}).R("LowerArm", {0, -10, 0}).B("Spine", {20, 25, 0}).Ball({0.2f, 2.1f, 0.45f});
  Clip hand2 = ClipMaker::Make("Hand_2", kFile, 1.4f, {{0, hold}, {0.45f, cock}, {0.8f, sling}});
  hand2.animatesBall = true;
  clips.push_back(ClipMaker::Settle(hand2, 1.3f).On("release", 0.8f));
  Kick punt = shot;
  punt.windup = 25, punt.knee = 60, punt.strike = -60, punt.follow = -100;
  Pose drop = hold;
  drop.Ball({0, 0.9f, 0.45f});
  // The punt's own contact and length are not used: wind-up, strike and follow-through are keyed
  // by hand at 0.65, 0.8 and 0.98 s, after the ball has been dropped.
  Clip hand3 = ClipMaker::Make("Hand_3", kFile, 1.6f,
                               {{0, hold},
                                {0.45f, drop},
                                {0.65f, Windup(punt).Ball({0, 0.6f, 0.45f})},
                                {0.8f, Strike(punt).Ball({0.1f, 0.5f, 0.4f})},
                                {0.98f, Follow(punt)}});
  hand3 = hand3.Mirrored("Hand_3");  // the keeper kicks from his hands with the left foot
  hand3.animatesBall = true;
  clips.push_back(ClipMaker::Settle(hand3, 1.5f).On("release", 0.8f));

  for (int id = 1; id <= 3; ++id) clips.push_back(SkillClip(id));
  // Shielding steps, looping for as long as he turns his back to the rival.
  Clip stable = ClipMaker::Make("StableTurn", kFile, 0.9f, {}, true);
  // Four keys 0.225 s apart, the last at 0.675. None is set at 0.9, where the loop returns to the
  // first.
  for (int k = 0; k < 4; ++k) {
    float t = k / 4.0f;
    Pose p = Gait::Shuffle(t, 10, 20);
    p.Both("UpperArm", {0, 0, -40}).Both("LowerArm", {0, -20, 0}).B("Spine", {14, 0, 0});
    stable.Keyed(0.9f * t, p);
  }
  clips.push_back(stable);
}

}  // namespace bodygen
