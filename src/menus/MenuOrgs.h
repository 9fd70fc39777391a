#pragma once
#include <vector>

#include "data/GameData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

// The hub's competition selector: one button per competition of the career, the competition
// the other hub screens show, and the action button that follows the career's state ("NEXT
// MATCH", "NEXT SEASON" or "NEW GAME"). Registers as current.
class MenuOrgs : public UIMenu {
 public:
  static MenuOrgs* current;
  static void Reset() { current = nullptr; }
  static constexpr int kNameLength = 25;
  static constexpr const char* kIdleColor = "181818";
  static constexpr const char* kActiveColor = "126E99";
  static constexpr float kButtonAlpha = 0.5f;
  // The loading screen's wait before the new season is made, seconds.
  static constexpr float kSeasonDelay = 2.5f;

  platform::Button* btnNext = nullptr;
  platform::Button* btnOrgTemplate = nullptr;

  const Ref<GameData>& activeGame() const { return _activeGame; }
  const std::vector<platform::Button*>& buttons() const { return _buttons; }
  // The button showing a competition, found by the competition (a competition without a
  // phase has none and shifts the rest).
  platform::Button* FindButton(const GameData& game) const;

  void CreateOrgButtons();
  void Org_Click(platform::Button* button, const Ref<GameData>& game);
  void NextMatch_Click();
  void NextSeason_Click();
  void NewTournament_Click();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetLook(platform::Button* button, bool active);

  std::vector<platform::Button*> _buttons;
  std::vector<Ref<GameData>> _games;
  platform::Button* _activeBtn = nullptr;
  Ref<GameData> _activeGame;
};
