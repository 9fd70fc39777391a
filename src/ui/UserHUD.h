#pragma once
#include "platform/Routine.h"
#include "platform/Weak.h"
#include "ui/BaseHUD.h"

// The user's marker: over the user's ball owner with his name (the injury icon instead of the
// marker when he is hurt), or over the first presser while the user defends; and the shot power
// bar while the user winds up a kick.
class UserHUD : public BaseHUD {
 public:
  // The bar never shows emptier than this.
  static constexpr float kMinShotFill = 0.1f;
  // How long the bar stays after the footballer lets his kick key go (seconds).
  static constexpr float kShotBarKeepTime = 1.25f;

  static UserHUD* current;
  static void Reset() { current = nullptr; }

  platform::Color normalShotColor = platform::Color::White();
  platform::Color lobShotColor = platform::Color::White();
  platform::Color curveShotColor = platform::Color::White();
  platform::Image* shotBar = nullptr;
  platform::Image* shotBarFill = nullptr;
  platform::Image* injuryIcon = nullptr;

  // The player whose bar is shown.
  Player* shotPlayer() const { return _shotPlayer.get(); }
  void ShowShotBar(Player& player, float value, bool isLob, bool isCurve);
  // Hides the bar after time seconds of match time, unless it belongs to someone else by then.
  void HideShotBar(Player& player, float time);
  // The bar is drawn.
  bool isShoting() const;
  bool isInjuryIconShown() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnAfterAnimation() override;

 private:
  platform::Routine DoHideShotBar(platform::Weak<Player> player, float time);
  void ShowBar(bool show);
  void MarkOver(Player& player);

  platform::Weak<Player> _shotPlayer;
};
