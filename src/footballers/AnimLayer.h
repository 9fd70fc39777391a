#pragma once
#include <array>

// The footballer animator's named layers. Layers 2 and 3 carry no name and are never captured.
class AnimLayer {
 public:
  static constexpr int Base = 0;
  static constexpr int Dribbling = 1;
  static constexpr int UpBody = 4;
  static constexpr int BallControl = 5;
  static constexpr int Shots = 6;
  static constexpr int Actions = 7;
  static constexpr int Goalkeeping = 8;

  // The layers a replay captures for an outfield player, and for a goalkeeper.
  static constexpr std::array<int, 6> layers{Base, Dribbling, UpBody, BallControl, Shots, Actions};
  static constexpr std::array<int, 7> layersGk{Base, Dribbling, UpBody, BallControl, Shots, Actions, Goalkeeping};
};
