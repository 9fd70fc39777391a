#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/PositioningData.h"
#include "data/players/FieldPos.h"
#include "foundation/Ref.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "ui/UIComponent.h"

class PositionEditor;
class SetControl;
namespace platform {
class Image;
class Slider;
class SceneObject;
}  // namespace platform

// One dot of a line in the positioning diagram.
class PositionPlayer {
 public:
  platform::Image* image = nullptr;
  platform::RoutineHandle activeMotion;
};

// One line of the positioning diagram ("def", "dm", "mid", "am" or "fwd") with its dots, the
// pitch players of its field positions.
class PositionGroup {
 public:
  platform::Image* image = nullptr;
  platform::Image* line = nullptr;
  platform::Vector2 rootPosition{0};
  platform::Vector2 movePosition{0};
  platform::RoutineHandle activeMotion;
  PositionEditor* editor = nullptr;
  platform::Slider* sliderVP = nullptr;
  platform::Slider* sliderHP = nullptr;
  int centralCount = 0;
  std::vector<FieldPos> positions;
  std::vector<PositionPlayer> players;

  std::string name() const;
  platform::Color color() const;
  float speed() const;
  void CreatePlayers(const platform::Image* dotTemplate);
  void Move(float v, bool motion);
  // Dots centred on the group, apart by 3 × v plus a base that grows with fewer central players.
  void AlignPlayers(float v, bool motion);
  static float Spacing(float v, int centralCount, float rateHP);
};

// A small diagram of the team's lines with a vertical slider (how far up or down) and a
// horizontal one (how wide) for "def", "mid" and "fwd"; the stepper picks which set shows.
class PositionEditor : public UIComponent {
 public:
  // Dot speeds, board units per second: the following groups, and the slider groups.
  static constexpr float kFollowSpeed = 25;
  static constexpr float kLineSpeed = 50;

  float rateVP = 10;
  float rateHP = 12;
  platform::SceneObject* slidersVP = nullptr;
  platform::SceneObject* slidersHP = nullptr;
  SetControl* setControl = nullptr;
  std::vector<PositionGroup> groups;
  platform::Image* player = nullptr;

  void LoadData(const List<PositioningData>& data);
  List<PositioningData> GetData() const;
  void Show();
  void SliderVP_OnValueChanged(platform::Slider* slider);
  void SliderHP_OnValueChanged(platform::Slider* slider);
  void SetControl_OnValueChanged(SetControl* stepper);
  platform::Slider* GetVerSlider(const std::string& name) const;
  platform::Slider* GetHorSlider(const std::string& name) const;
  PositionGroup* GetGroup(const std::string& name);
  // "+2", "-1.5", "0".
  static std::string LabelText(float value);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void Setup();
  void VP_OnValueChanged(platform::Slider* slider, bool motion);
  void HP_OnValueChanged(platform::Slider* slider, bool motion);
  void Slider_OnValueChanged(platform::Slider* slider);
  float VerValue(const std::string& name) const;
  bool _ready = false;
};
