#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace stadiumgen {

using platform::Vector3;

// Where the stadium's parts stand, shared by its models and its scene. Metres, the pitch's long
// axis x, the far touchline at +z; a positive turn about the up axis takes +z towards +x.

// A stand as built facing the pitch from +z: its front runs along x from x0 to x1 at z = front,
// the seats rising away from the pitch; the whole is then turned by angle degrees.
struct StandShape {
  const char* name;
  float angle;
  float x0, x1, front, depth, rise;
  bool roof;
  // The stand's tiers along its slope (0 front, 1 back): the lower from 0 to walkway0, the upper
  // from walkway1 to 1; seat rows in each.
  float walkway0, walkway1;
  int lowerRows, upperRows;
  // Aisles (stairs) across both tiers, at these x.
  std::vector<float> aisles;
};

constexpr float kStandWall = 1.6f;    // height of the wall in front of the first row
constexpr float kStandTop = 3.5f;     // back wall above the last row
constexpr float kAisleWidth = 1.3f;
constexpr float kCrowdLift = 0.06f;   // crowd cards above the seats, along the slope's normal
constexpr float kAisleLift = 0.03f;

// The far, near, right and left stands. The near one carries the main camera's gantry and has no
// roof, so that the light of the late sun falls across the pitch.
inline const std::array<StandShape, 4>& Stands() {
  static const std::array<StandShape, 4> stands = {{
      {"standN", 0, -64, 64, 42, 24, 14.5f, true, 0.47f, 0.515f, 15, 15, {-48, -32, -16, 0, 16, 32, 48}},
      {"standS", 180, -64, 64, 42, 24, 14.5f, false, 0.47f, 0.515f, 15, 15, {-48, -32, -16, 0, 16, 32, 48}},
      {"standE", 90, -41, 41, 64, 18, 11, true, 0.46f, 0.51f, 11, 12, {-27.3f, -13.7f, 0, 13.7f, 27.3f}},
      {"standW", -90, -41, 41, 64, 18, 11, true, 0.46f, 0.51f, 11, 12, {-27.3f, -13.7f, 0, 13.7f, 27.3f}},
  }};
  return stands;
}

inline Vector3 TurnY(Vector3 p, float degrees) {
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

// ---- crowd ----

// One crowd card set: a tier of one stand, shown by its flip-book.
struct CrowdSection {
  std::string name;  // the object under "crowds", and the node of the crowd model
  int stand;         // index into Stands()
  bool upper;
  int layer;         // 0 the front layer, kept at the lower object detail
  int frameRate;
};

// The crowd pictures: frames of spectators in seat rows, each covering the length of a long stand.
constexpr int kCrowdFrames = 4;
constexpr int kCrowdTextureWidth = 2048, kCrowdTextureHeight = 256;
constexpr int kCrowdRowsInTexture = 16;
constexpr float kCrowdTextureLength = 128;  // metres of stand across the picture

inline std::vector<CrowdSection> CrowdSections() {
  std::vector<CrowdSection> out;
  // Neighbouring tiers step at different rates, so that the stand never changes all at once.
  const int rates[4][2] = {{4, 3}, {3, 4}, {4, 5}, {5, 4}};
  for (int s = 0; s < 4; ++s)
    for (int upper = 0; upper < 2; ++upper)
      out.push_back({"crowds" + std::to_string(out.size() + 1), s, upper == 1, upper, rates[s][upper]});
  return out;
}

inline std::string CrowdFrameFile(int i) { return "crowd_" + std::to_string(i) + ".png"; }

// ---- advertising boards ----

constexpr float kBoardLength = 10, kBoardHeight = 0.9f, kBoardThickness = 0.12f;

// A row of boards, one mesh; its collider carries the name the ball knows boards by.
struct BoardRow {
  const char* name;      // object and model node
  const char* collider;  // "signages001" to "signages003"
  Vector3 centre;
  float angle;           // the faces look along -z turned by angle
  int segments;
  int firstDesign;
};

inline const std::array<BoardRow, 4>& BoardRows() {
  static const std::array<BoardRow, 4> rows = {{
      {"boardsN", "signages001", {0, 0, 39}, 0, 11, 0},
      {"boardsS", "signages002", {0, 0, -39}, 180, 11, 1},
      {"boardsE", "signages003", {58, 0, 0}, 90, 6, 2},
      {"boardsW", "signages003", {-58, 0, 0}, -90, 6, 0},
  }};
  return rows;
}

// Where board k of a row stands along it, from the row's centre.
inline float BoardOffset(const BoardRow& row, int k) { return (k - (row.segments - 1) * 0.5f) * kBoardLength; }

// ---- culling ----

// A box about one side of the stadium: its stand (those behind the goals with the corners and
// floodlights at their ends) and boards.
struct CullVolume {
  const char* name;
  int stand;
  int boards;
  Vector3 min, max;
};

inline const std::array<CullVolume, 4>& CullVolumes() {
  static const std::array<CullVolume, 4> boxes = {{
      {"cullN", 0, 0, {-66, 0, 38.7f}, {66, 21, 67.5f}},
      {"cullS", 1, 1, {-66, 0, -67.5f}, {66, 20, -38.7f}},
      {"cullE", 2, 2, {57.7f, 0, -67.5f}, {83.5f, 46, 67.5f}},
      {"cullW", 3, 3, {-83.5f, 0, -67.5f}, {-57.7f, 46, 67.5f}},
  }};
  return boxes;
}

// ---- floodlights ----

constexpr float kMastX = 72, kMastZ = 58, kMastHeight = 42;

// ---- the robot camera ----

// On the tunnel's canopy in front of the far stand, on the halfway line; its own +z looks at the
// pitch. Joint positions are local to their parents.
namespace Robot {
inline const Vector3 position{0, 3.2f, 41.8f};
constexpr float rotation = 180;
inline const Vector3 turret{0, 2.0f, 0};
inline const Vector3 arm{0, 0.35f, 0};
inline const Vector3 cam{0, 0, 2.2f};
// The turret swings between two points level with it, the arm between a high and a low one.
inline const Vector3 turretAim1{-2.6f, 2.0f, 4}, turretAim2{2.6f, 2.0f, 4};
inline const Vector3 armAim1{-0.4f, 1.5f, 3}, armAim2{0.4f, -0.6f, 3};
constexpr float turretSpeed = 0.5f, armSpeed = 0.8f;
}  // namespace Robot

// ---- weather and confetti ----

// A weather effect hangs 20 m over the camera rig; its particles fill a box about it and fall
// through one period of their pattern in a loop.
namespace WeatherBox {
constexpr float x0 = -40, x1 = 40, z0 = -75, z1 = 35;
// Flakes show only near the camera (far ones are under a pixel): snow keeps to the camera's side.
constexpr float snowX0 = -35, snowX1 = 35, snowZ1 = -5;
constexpr float bottom = -20;  // the ground under the rig
constexpr float period = 36;   // height of one repeat of the pattern
constexpr float rainSpeed = 14, snowSpeed = 1.3f;
constexpr int rainDrops = 1800, snowFlakes = 1700;  // per period, per snow layer
constexpr float snowSway = 0.5f;
constexpr int snowSwayCycles = 6;
}  // namespace WeatherBox

namespace Confetti {
constexpr int layers = 3, pieces = 420;
constexpr float length = 10;  // the goal removes a burst after 10 s
}  // namespace Confetti

}  // namespace stadiumgen
