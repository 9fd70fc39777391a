#pragma once

namespace platform {
class Transform;
}

// The bones and marker points of a player model that play and contact tests ask for.
class PlayerBones {
 public:
  platform::Transform* head = nullptr;
  platform::Transform* spine = nullptr;
  platform::Transform* leftHand = nullptr;   // "handPointL" under the left hand
  platform::Transform* rightHand = nullptr;  // "handPointR"
  platform::Transform* leftFoot = nullptr;   // "footPointL" under the left foot
  platform::Transform* rightFoot = nullptr;  // "footPointR"
};
