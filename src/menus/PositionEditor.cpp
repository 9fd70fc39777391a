/*
 * Builds a diagram of a team's lines and keeps it in step with its sliders. Setup runs once and
 * finds the images, sliders and rest lines by name; LoadData then puts stored values into the
 * sliders silently, so Show has to follow it to create the dots and place the lines. From then on
 * a slider's change goes through VP_OnValueChanged or HP_OnValueChanged, which renews the label,
 * moves or spreads the group of the same name and takes "dm" and "am" along. The sliders hold the
 * values, and GetData reads them back from there; the groups hold only what is on screen.
 */
#include "menus/PositionEditor.h"

#include <cstdio>

#include "data/players/PlayerPos.h"
#include "menus/TacticalPlayer.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// One group of the editor: its image's name, the positions it moves and whether it has sliders.
struct GroupLayout {
  // The same name finds the group's image, its two sliders and its PositioningData record, so a
  // rename has to be made in all of them.
  const char* name;
  std::vector<FieldPos> positions;
  bool sliders;
};
const std::vector<GroupLayout>& Groups() {
  static const std::vector<GroupLayout> groups = {
      {"def", {FieldPos::CB, FieldPos::LB, FieldPos::RB}, true},
      {"dm", {FieldPos::DM}, false},
      {"mid", {FieldPos::CM, FieldPos::LM, FieldPos::RM}, true},
      {"am", {FieldPos::AM}, false},
      {"fwd", {FieldPos::CF, FieldPos::LW, FieldPos::RW}, true},
  };
  return groups;
}
// The rest line sits just above the editor's background and frame.
constexpr int kLineSiblingIndex = 2;
}  // namespace

// A group is known by its image's object name. Without an image the name is empty and GetGroup
// cannot find the group under its layout name.
std::string PositionGroup::name() const { return image ? image->object().name() : ""; }

Color PositionGroup::color() const { return image ? image->color.WithAlpha(1) : Color::White(); }

// A follower moves by the mean of two sliders, so a change of one slider takes it half as far as
// the slider's own group. At half the speed both arrive together: with rateVP 10 a step of 2 is 20
// units at 50 and 10 units at 25, 0.4 seconds each.
float PositionGroup::speed() const {
  std::string n = name();
  return n == "dm" || n == "am" ? PositionEditor::kFollowSpeed : PositionEditor::kLineSpeed;
}

void PositionGroup::CreatePlayers(const Image* dotTemplate) {
  // The dots of the last call go first, so Show can be repeated without piling them up.
  for (PositionPlayer& p : players)
    if (p.image && Engine::current) Engine::current->Destroy(p.image->object());
  players.clear();
  centralCount = 0;
  if (!dotTemplate || !image || !Engine::current) return;
  for (TacticalPlayer* piece : TacticalPlayer::GetTacticalPlayers(positions)) {
    // Spacing widens the line when few of its players are central, so the count has to be complete
    // before AlignPlayers runs.
    if (PlayerPos::IsCentral(piece->fieldPos())) ++centralCount;
    // The copy is put under the group's image, so Move only has to shift the image to carry its
    // dots.
    SceneObject* copy = Engine::current->Instantiate(dotTemplate->object(), &image->transform());
    Image* dot = copy ? copy->GetComponent<Image>() : nullptr;
    if (!dot) continue;
    // The template was switched off in Setup, so the copy is switched on here.
    copy->SetActive(true);
    dot->color = color();
    players.push_back({dot, 0});
  }
}

void PositionGroup::Move(float v, bool motion) {
  // The running motion is stopped first; otherwise two motions would pull the same image to
  // different places.
  UI::StopAction(activeMotion);
  activeMotion = 0;
  // At 0 the group stands on its rest line, which is then hidden.
  if (line) line->object().SetActive(v != 0);
  // The target is counted from rootPosition, not from where the image is now, so repeated changes
  // do not add up. With rateVP 10, a v of 1.5 adds 15 to the root's y.
  movePosition = rootPosition + Vector2(0, editor ? editor->rateVP * v : 0);
  if (!image) return;
  if (motion) activeMotion = UI::Motion(image, movePosition, speed());
  else RectTransform::Of(image->object()).SetAnchoredPosition(movePosition);
}

// With rateHP 12 the base is 24 for no central player, 18 for one and 12 for two or more. A v of 2
// adds 6 to each, a v of -1 takes 3 away.
float PositionGroup::Spacing(float v, int centralCount, float rateHP) {
  float base = centralCount <= 0 ? 2 * rateHP : centralCount == 1 ? 1.5f * rateHP : rateHP;
  return 3 * v + base;
}

void PositionGroup::AlignPlayers(float v, bool motion) {
  float s = Spacing(v, centralCount, editor ? editor->rateHP : 0);
  float n = static_cast<float>(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    PositionPlayer& p = players[i];
    UI::StopAction(p.activeMotion);
    p.activeMotion = 0;
    if (!p.image) continue;
    // Half the line's whole width is taken off so that the dots centre on the group: four dots 12
    // apart stand at -18, -6, 6 and 18, and a single dot at 0.
    Vector2 at(-s * (n - 1) * 0.5f + static_cast<float>(i) * s, 0);
    if (motion) p.activeMotion = UI::Motion(p.image, at, speed());
    else RectTransform::Of(p.image->object()).SetAnchoredPosition(at);
  }
}

void PositionEditor::Read(const ContentReader& r) {
  r.Get("rateVP", rateVP);
  r.Get("rateHP", rateHP);
  slidersVP = r.Object("slidersVP");
  slidersHP = r.Object("slidersHP");
  r.Ref("setControl", setControl);
}

void PositionEditor::OnCreate() { Initialize(); }

void PositionEditor::OnStart() { Setup(); }

void PositionEditor::Setup() {
  // OnStart, LoadData and Show all call this, whichever comes first. A second run would add the
  // slider listeners again and drop the groups with their dots.
  if (_ready) return;
  _ready = true;
  player = UI::FindImage(this, "player");
  if (player) player->object().SetActive(false);
  if (setControl) setControl->onValueChanged = [this](SetControl* s) { SetControl_OnValueChanged(s); };
  groups.clear();
  for (const GroupLayout& layout : Groups()) {
    PositionGroup g;
    g.editor = this;
    g.positions = layout.positions;
    g.image = UI::FindImage(this, layout.name);
    if (g.image) g.rootPosition = g.movePosition = RectTransform::Of(g.image->object()).anchoredPosition();
    if (layout.sliders) {
      g.sliderVP = GetVerSlider(layout.name);
      g.sliderHP = GetHorSlider(layout.name);
      // The listener captures the slider, not the group, because g is a local that is moved into
      // the vector below.
      if (g.sliderVP) g.sliderVP->onValueChanged.AddListener([this, s = g.sliderVP](float) { SliderVP_OnValueChanged(s); });
      if (g.sliderHP) g.sliderHP->onValueChanged.AddListener([this, s = g.sliderHP](float) { SliderHP_OnValueChanged(s); });
      if (g.image)
        if (Image* line = UI::FindImage(g.image, "line")) {
          // The line leaves the group's image for the editor itself, so it stays at the root
          // position while Move shifts the image.
          line->transform().SetParent(&transform(), false);
          line->transform().SetSiblingIndex(kLineSiblingIndex);
          line->color = g.image->color;
          RectTransform::Of(line->object()).SetAnchoredPosition(g.rootPosition);
          line->object().SetActive(false);
          g.line = line;
        }
    }
    // Only the image component is switched off. Its object stays active, so the dots under it
    // still show and its name, colour and position can still be used.
    if (g.image) g.image->SetEnabled(false);
    groups.push_back(std::move(g));
  }
}

// Gives null when the slider set or the named child is missing; the callers take that as "no
// slider".
Slider* PositionEditor::GetVerSlider(const std::string& name) const {
  Transform* t = slidersVP ? slidersVP->transform().Find(name) : nullptr;
  return t ? t->object().GetComponent<Slider>() : nullptr;
}

Slider* PositionEditor::GetHorSlider(const std::string& name) const {
  Transform* t = slidersHP ? slidersHP->transform().Find(name) : nullptr;
  return t ? t->object().GetComponent<Slider>() : nullptr;
}

// The pointer leads into the groups vector and holds only as long as that is not refilled.
PositionGroup* PositionEditor::GetGroup(const std::string& name) {
  for (PositionGroup& g : groups)
    if (g.name() == name) return &g;
  return nullptr;
}

std::string PositionEditor::LabelText(float value) {
  // "%g" drops trailing zeros and brings its own minus sign, so only the plus has to be added.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return (value > 0 ? "+" : "") + std::string(text);
}

void PositionEditor::LoadData(const List<PositioningData>& data) {
  Setup();
  for (const PositioningData& d : data) {
    // Set without notifying, because the dots may not exist yet; labels and places follow in Show.
    // Names without a slider are ignored.
    if (Slider* s = GetVerSlider(d.name)) s->SetValueWithoutNotify(d.verValue);
    if (Slider* s = GetHorSlider(d.name)) s->SetValueWithoutNotify(d.horValue);
  }
}

List<PositioningData> PositionEditor::GetData() const {
  // A missing slider reads as 0, so the list has its three entries in any case.
  auto value = [](Slider* s) { return s ? s->value() : 0.0f; };
  return {PositioningData("def", MainPos::DF, value(GetVerSlider("def")), value(GetHorSlider("def"))),
          PositioningData("mid", MainPos::MF, value(GetVerSlider("mid")), value(GetHorSlider("mid"))),
          PositioningData("fwd", MainPos::FW, value(GetVerSlider("fwd")), value(GetHorSlider("fwd")))};
}

void PositionEditor::Show() {
  Setup();
  // The dots come before the slider passes below, since AlignPlayers needs both their number and
  // centralCount. Those passes place everything at once, without motion.
  for (PositionGroup& g : groups) g.CreatePlayers(player);
  for (const char* n : {"def", "mid", "fwd"}) VP_OnValueChanged(GetVerSlider(n), false);
  for (const char* n : {"def", "mid", "fwd"}) HP_OnValueChanged(GetHorSlider(n), false);
  // Groups without sliders of their own spread as the midfield does.
  if (Slider* mid = GetHorSlider("mid"); !mid) {
    // With a "mid" slider HP_OnValueChanged has already spread these two; without one they get
    // their base spacing here.
    for (const char* n : {"dm", "am"})
      if (PositionGroup* g = GetGroup(n)) g->AlignPlayers(0, false);
  }
}

float PositionEditor::VerValue(const std::string& name) const {
  Slider* s = GetVerSlider(name);
  return s ? s->value() : 0;
}

void PositionEditor::Slider_OnValueChanged(Slider* slider) {
  if (slider) UI::SetValue(slider, "value", LabelText(slider->value()));
}

void PositionEditor::VP_OnValueChanged(Slider* slider, bool motion) {
  if (!slider) return;
  Slider_OnValueChanged(slider);
  std::string n = slider->object().name();
  if (PositionGroup* g = GetGroup(n)) g->Move(slider->value(), motion);
  // The follower stands midway between its neighbours: "def" at 2 and "mid" at -1 put "dm" at 0.5.
  // "mid" borders on both followers and so moves both.
  if (n == "def" || n == "mid")
    if (PositionGroup* dm = GetGroup("dm")) dm->Move((VerValue("def") + VerValue("mid")) * 0.5f, motion);
  if (n == "mid" || n == "fwd")
    if (PositionGroup* am = GetGroup("am")) am->Move((VerValue("mid") + VerValue("fwd")) * 0.5f, motion);
}

void PositionEditor::HP_OnValueChanged(Slider* slider, bool motion) {
  if (!slider) return;
  Slider_OnValueChanged(slider);
  std::string n = slider->object().name();
  if (PositionGroup* g = GetGroup(n)) g->AlignPlayers(slider->value(), motion);
  // The followers share the midfield's value but keep their own centralCount, so their spacing can
  // still differ from it.
  if (n == "mid")
    for (const char* follow : {"dm", "am"})
      if (PositionGroup* g = GetGroup(follow)) g->AlignPlayers(slider->value(), motion);
}

void PositionEditor::SliderVP_OnValueChanged(Slider* slider) { VP_OnValueChanged(slider, true); }

void PositionEditor::SliderHP_OnValueChanged(Slider* slider) { HP_OnValueChanged(slider, true); }

void PositionEditor::SetControl_OnValueChanged(SetControl* stepper) {
  // A missing stepper counts as index 0, the vertical sliders. An index other than 0 or 1 hides
  // both sets.
  int index = stepper ? stepper->valueIndex() : 0;
  if (slidersVP) slidersVP->SetActive(index == 0);
  if (slidersHP) slidersHP->SetActive(index == 1);
}
