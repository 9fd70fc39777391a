#include "match/team/PointManager.h"

std::vector<BallPointData> PointManager::ballPoints;
std::vector<PlayerPointData> PointManager::playerPoints;

void PointManager::Initialize() {
  ballPoints = {};
  playerPoints = {};
}
