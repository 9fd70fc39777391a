#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/PolygonArea.h"
#include "match/field/GoalDirections.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class AudioClip;
class AudioSource;
class BoxCollider;
class Cloth;
class MeshRenderer;
class Texture;
class Transform;
}  // namespace platform
class GameSettings;
class Referee;
class Team;

// One goal: its geometry taken from its authored children, the goal test, the net's cloth run
// in bursts while the ball is near, and the net sound and confetti.
class Goal : public platform::Component {
 public:
  int side = 0;
  std::vector<std::shared_ptr<platform::AudioClip>> netSounds;
  std::string confettiPref;
  std::vector<platform::Transform*> confettiPoints;
  std::shared_ptr<platform::Texture> mSnowSkin, sSnowSkin;
  std::vector<std::shared_ptr<platform::Texture>> mSkins, sSkins;
  int pointCount = 1;
  PolygonArea penaltyArea;
  PolygonArea outLArea, outRArea;
  PolygonArea gameArea, ballArea;
  PolygonArea collisionInArea;
  PolygonArea collisionOutArea;
  platform::MeshRenderer* netRenderer = nullptr;
  platform::AudioSource* audio = nullptr;
  platform::BoxCollider* goalCollider = nullptr;
  platform::Cloth* clothUpdater = nullptr;
  GoalDirections directions;
  std::vector<platform::Vector3> points;
  std::vector<platform::Vector3> pointsLR;
  Team* team = nullptr;
  Referee* referee = nullptr;
  platform::Plane planeFront;
  platform::Plane planeSide;
  float height = 0;
  platform::Vector3 direction{0};
  platform::Vector3 position{0};
  platform::Vector3 penaltyPoint{0};
  platform::Vector3 leftPost{0}, rightPost{0};
  platform::Vector3 leftCenter{0}, rightCenter{0};

  // The ball went in: the line from lineEnd (outside the field) back to lineStart (its last
  // place inside the ball area) meets the goal mouth, within 10 m of lineEnd.
  bool IsGoal(platform::Vector3 lineStart, platform::Vector3 lineEnd) const;
  float Distance(platform::Vector3 v) const { return glm::length(position - v); }
  float DistanceXZ(platform::Vector3 v) const;
  float DistanceX(platform::Vector3 v) const { return std::fabs(position.x - v.x); }
  float DistanceZ(platform::Vector3 v) const { return std::fabs(position.z - v.z); }
  // Unsigned ground angle between forward and v - position, degrees.
  float GetAngle(platform::Vector3 v) const;
  // left or right, whichever makes the smaller angle with the way to target; right on a tie.
  platform::Vector3 GetNearDirection(platform::Vector3 target) const;
  platform::Vector3 GetFarDirection(platform::Vector3 target) const;
  platform::Vector3 GetPoint(float distance) const { return position + direction * distance; }
  platform::Vector3 GetClosestPoint(platform::Vector3 v) const;
  // Where the ray meets the goal-line plane, raised to the ground when below it.
  bool RaycastFrontPlane(platform::Vector3 rayPoint, platform::Vector3 rayDirection, platform::Vector3& point) const;
  bool CheckPostCollision(platform::Vector3 rayPoint, platform::Vector3 rayDirection, float rayRadius) const;
  void DefinePoints();

  void DefineSkin(int skinId);
  void DefineSnowSkin();
  void PlayNetSound();
  void CreateConfetti();
  void DestroyConfetti();
  void ApplyGameSettings(const GameSettings& settings);
  void OnStartPlayback();
  // The cloth runs: within 2.5 s of the ball last being near the net.
  bool isClothActive() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void DefineGeometry();
  void ApplyNetTextures(const std::shared_ptr<platform::Texture>& m, const std::shared_ptr<platform::Texture>& s);
  void SetClothActive(bool active);
  void DrawNetLast();

  float _clothActiveTime = 0;
  bool _netDrawnLast = false;
};
