#pragma once
#include <memory>
#include <utility>

#include "data/Jersey.h"
#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "platform/Routine.h"
#include "ui/UIMenu.h"

namespace platform {
class SceneLoad;
}
class TeamInfo;

// The pre-match screen: both teams with their strength, the match's stage, the kits both sides
// will wear and a spinner while the match scene loads. Registers as current.
class MenuStartMatch : public UIMenu {
 public:
  static MenuStartMatch* current;
  static void Reset() { current = nullptr; }
  // The spinners' turn, degrees per second.
  static constexpr float kSpin1 = 450;
  static constexpr float kSpin2 = 200;

  float waitTime = 1;
  platform::Graphic* loadingIcon1 = nullptr;
  platform::Graphic* loadingIcon2 = nullptr;

  const Ref<MatchData>& match() const { return _match; }
  // The kits of the home and the away side: the user's from his profile, the rival's farthest
  // from the user's outfield kit.
  struct Kits {
    Ref<Jersey> home, homeGk, away, awayGk;
  };
  static Kits DefineJerseys(const Ref<TeamData>& team1, const Ref<TeamData>& team2, const TeamInfo* sheet1,
                            const TeamInfo* sheet2);

  void Show(const Ref<MatchData>& match);
  void ShowMatch(MatchData& match);
  void LoadGame();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::Routine DoLoading();

  Ref<MatchData> _match;
  std::shared_ptr<platform::SceneLoad> _operation;
};
