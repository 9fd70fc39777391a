#pragma once
#include <string>

#include "ui/UIMenu.h"

namespace platform {
class Text;
class Graphic;
}  // namespace platform
class Recorder;
struct PlaybackInfo;

// The replay browser opened from the pause screen: the stored clips play one after another,
// wrapping round, with the action, its minute and its players. Registers as current.
class MenuHighlights : public UIMenu {
 public:
  static MenuHighlights* current;
  static void Reset() { current = nullptr; }

  // Where the action's name sits: lower when no minute is shown under it (a shootout game).
  static constexpr float kActionNameY = -4;
  static constexpr float kShootoutActionNameY = -34;

  platform::Text* countText = nullptr;
  platform::Graphic* infoPanel = nullptr;

  Recorder* recorder() const;
  // The clip number and the number of clips: "2/5".
  static std::string CountText(int index, int count);
  // The clip after (step 1) or before (step -1) index among count clips, wrapping round.
  static int Step(int index, int step, int count);

  // From the recorder whenever a clip starts while this screen shows.
  void OnStartPlayback();
  void Exit_Click();
  void Back_Click();
  void Next_Click();

  void OnShow() override;
  void OnClose() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowInfo(const PlaybackInfo& clip);
  void Play(int step);
};
