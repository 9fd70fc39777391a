#include "match/officials/RefereeCreator.h"

#include <algorithm>

#include "match/field/Goal.h"
#include "platform/ContentReader.h"

std::vector<RefereeCreator*> RefereeCreator::_creators;

void RefereeCreator::Initialize() { _creators = {}; }

void RefereeCreator::Read(const platform::ContentReader& r) {
  r.Ref("goal", goal);
  std::vector<int> modes;
  r.Get("gameModes", modes);
  gameModes.clear();
  for (int m : modes) gameModes.push_back(static_cast<GameMode>(m));
}

void RefereeCreator::OnCreate() { _creators.push_back(this); }

void RefereeCreator::OnDestroy() { std::erase(_creators, this); }
