#pragma once
#include "data/GameData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

// The group-stage draw of a competition that waits for it: first the teams in pots, then, after
// next, the groups the draw made; a second next reloads the hub. The draw runs once: next is
// off from the first press until the groups show, and off for good after the second.
// Registers as current; the hub has no draw screen when nothing waits.
class MenuDraw : public UIMenu {
 public:
  static MenuDraw* current;
  static void Reset() { current = nullptr; }
  // Real-time waits: the overlay before the draw runs, and before the hub reloads.
  static constexpr float kDrawDelay = 2.5f;
  static constexpr float kReloadDelay = 2;

  platform::Button* btnNext = nullptr;

  bool drawActive() const { return _drawActive; }
  const Ref<GameData>& drawGame() const { return _drawGame; }
  bool isDrawing() const { return _drawing; }

  void CheckDrawStatus();
  void Next_Click();

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void RunDraw();
  void SetNextEnabled(bool enabled);

  bool _drawActive = false;
  Ref<GameData> _drawGame;
  bool _drawing = false;
  bool _drawn = false;
  bool _leaving = false;
};
