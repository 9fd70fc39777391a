#pragma once
#include "data/players/MainPos.h"

namespace platform {
class ContentReader;
}

// How one line of a team moves with the attack in one phase: its distance from the own goal
// line for an attack distance, and how far its players spread across and slide to the ball.
class PositionData {
 public:
  MainPos position = MainPos::None;
  float moveRate = 0;           // line metres per metre of attack distance
  float minMoveDistance = 0;    // bounds of the line's distance from the own goal line (m)
  float maxMoveDistance = 0;
  float moveStartDistance = 0;  // added to the attack distance before the rate (m)
  float minCloserRate = 0;      // bounds of the lateral spread rate
  float maxCloserRate = 0;
  float slidingRate = 0;        // share of the ball's lateral position followed
  float slidingWingRate = 0;    // the same for a wide player on the ball's wing

  // (attackDistance + moveStartDistance) × moveRate within the distance bounds.
  float GetMoveDistance(float attackDistance) const;
  // maxCloserRate × attackDistance / pitchLength within the rate bounds.
  float GetCloserDistance(float attackDistance, float pitchLength) const;

  // Authored: "position" by name, the other fields by their names.
  void Read(const platform::ContentReader& r);
};
