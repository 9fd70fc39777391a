#pragma once
#include <memory>
#include <vector>

#include "data/GameMode.h"
#include "match/officials/RefereeType.h"
#include "platform/Component.h"

namespace platform {
class Material;
class Transform;
}  // namespace platform
class Goal;
class Referee;

// A spawn marker of one match official; the markers of the scene register in one list. At the
// match start each marker for the current mode spawns its official, dressed in the match's
// referee kit with a random face, and every marker leaves the scene.
class RefereeCreator : public platform::Component {
 public:
  // Officials never wear this head model.
  static constexpr int kExcludedHead = 1;

  // Authored as "refereeType".
  RefereeType type = RefereeType::Center;
  Goal* goal = nullptr;
  platform::Transform* minPoint = nullptr;
  platform::Transform* maxPoint = nullptr;
  platform::Transform* cornerPoint = nullptr;
  std::vector<GameMode> gameModes;

  static const std::vector<RefereeCreator*>& creators() { return _creators; }
  static const std::shared_ptr<platform::Material>& kit() { return _kit; }
  // Before the match scene loads: the marker list is emptied.
  static void Initialize();
  // Start-up state again: no creators, no kit.
  static void Reset() {
    _creators.clear();
    _kit = nullptr;
  }
  // The referee kit for the match: a random one of the loader's referee kits other than the two
  // nearest in colour to the teams' worn kits.
  static void DefineKit();
  // Spawns the officials of the current mode and removes every marker.
  static void CreateReferees();
  static void Customize(Referee& referee);
  static void Destroy(RefereeCreator& self);

  bool AppearsIn(GameMode mode) const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static std::vector<RefereeCreator*> _creators;
  static std::shared_ptr<platform::Material> _kit;
};
