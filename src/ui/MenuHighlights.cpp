/*
 * Plays the recorder's stored clips one at a time and returns to the pause screen on closing.
 * OnShow starts at clip 0 and Play moves to a neighbour; both then go through OnStartPlayback,
 * which asks the recorder for the active index and refreshes the counter and the panel. The list
 * and the position in it live in the recorder, so this screen has no copy to keep in step. OnShow
 * and OnClose form a pair: what one hides, unpauses or speeds up, the other sets back.
 */
#include "ui/MenuHighlights.h"

#include <cctype>

#include <algorithm>

#include "app/App.h"
#include "foundation/color/ColorX.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/MenuPause.h"
#include "ui/QuickMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuHighlights* MenuHighlights::current = nullptr;

namespace {
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
// The action's name as the information panel shows it.
std::string ActionName(PlaybackAction action) {
  switch (action) {
    case PlaybackAction::Attempt: return "ATTEMPT";
    case PlaybackAction::Corner: return "CORNER";
    case PlaybackAction::Penalty: return "PENALTY";
    case PlaybackAction::Freekick: return "FREEKICK";
    case PlaybackAction::Offside: return "OFFSIDE";
  }
  // Reached by an action without a case above, which shows its own name in capitals.
  return Upper(ToString(action));
}
}  // namespace

Recorder* MenuHighlights::recorder() const { return Game::recorder.get(); }

void MenuHighlights::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("countText", countText);
  r.Ref("infoPanel", infoPanel);
}

void MenuHighlights::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuHighlights::OnDestroy() {
  // Another screen may have registered since, and its pointer must survive this one's end.
  if (current == this) current = nullptr;
}

std::string MenuHighlights::CountText(int index, int count) {
  return std::to_string(index + 1) + "/" + std::to_string(count);
}

int MenuHighlights::Step(int index, int step, int count) {
  if (count <= 0) return 0;
  // The second remainder is for negative sums, whose remainder is negative in C++: index 0, step
  // -1, count 5 gives (-1 + 5) % 5 = 4. Forward from 4 gives 5 % 5 = 0.
  return ((index + step) % count + count) % count;
}

void MenuHighlights::OnShow() {
  Recorder* r = recorder();
  // A playback still running is ended before the browser starts its own from the first clip.
  if (r && r->isPlayback()) r->StopPlayback();
  App::SetFrameMode(FrameMode::Game);
  if (MenuPause* pause = MenuPause::current) pause->Hide();
  if (QuickMenu* quick = QuickMenu::current) quick->Hide();
  if (!r || r->playbackList.empty()) return;
  r->isPaused = false;
  r->StartPlayback(0, true);
  Time::SetTimeScale(1);
  OnStartPlayback();
}

void MenuHighlights::OnStartPlayback() {
  Recorder* r = recorder();
  if (!r || r->playbackList.empty()) return;
  // The empty list has already returned, so the upper bound is at least 0. With 5 clips an index
  // of -1 reads clip 0 and an index of 7 reads clip 4.
  int index = std::clamp(r->activePlaybackIndex(), 0, static_cast<int>(r->playbackList.size()) - 1);
  ShowInfo(r->playbackList[static_cast<size_t>(index)]);
  if (countText) countText->text = CountText(index, static_cast<int>(r->playbackList.size()));
  BlackScreen::Fade(true);
  if (GameSystem* s = Game::system.get()) s->HideWallLine();
}

void MenuHighlights::ShowInfo(const PlaybackInfo& clip) {
  if (!infoPanel) return;
  Player* actor = clip.actionPlayer;
  if (actor && actor->team && actor->team->data) UI::SetValue(infoPanel, "logo", actor->team->data->logo());
  UI::SetValue(infoPanel, "action/name", ActionName(clip.action));
  UI::SetValue(infoPanel, "action/result", Upper(ToString(clip.result)));
  UI::SetValue(infoPanel, "action/result", clip.result != PlaybackResult::None);
  bool shootout = Game::isShootoutGame();
  if (RectTransform* name = UI::FindRect(infoPanel, "action/name"))
    UI::SetPosY(name, shootout ? kShootoutActionNameY : kActionNameY);
  UI::SetValue(infoPanel, "action/minute", shootout ? std::string() : std::to_string(clip.actionMinute) + "'");
  // The assist decides between two layouts: p1 names the actor alone, p2 the scorer and the
  // assistant. Just one of them is on.
  bool assisted = clip.assistPlayer != nullptr;
  UI::SetValue(infoPanel, "p1", !assisted);
  UI::SetValue(infoPanel, "p2", assisted);
  if (!assisted) {
    UI::SetValue(infoPanel, "p1/name", actor ? actor->name : std::string());
    if (Text* t = UI::FindText(infoPanel, "p1/name"))
      t->color = ColorX::ToColor(clip.result == PlaybackResult::Goal ? "56D64E" : "D6D6D6");
  } else {
    UI::SetValue(infoPanel, "p2/scorer", actor ? actor->name : std::string());
    UI::SetValue(infoPanel, "p2/assist", clip.assistPlayer->name);
  }
}

void MenuHighlights::Play(int step) {
  UI::PlaySound(SoundType::SetClick);
  Recorder* r = recorder();
  if (!r || r->playbackList.empty()) return;
  int next = Step(r->activePlaybackIndex(), step, static_cast<int>(r->playbackList.size()));
  r->StartPlayback(next, true);
  // Runs after StartPlayback, so the index it reads is that of the new clip.
  OnStartPlayback();
}

void MenuHighlights::Back_Click() { Play(-1); }
void MenuHighlights::Next_Click() { Play(1); }
void MenuHighlights::Exit_Click() { Close(); }

void MenuHighlights::OnClose() {
  BlackScreen::Close();
  App::SetFrameMode(FrameMode::UI);
  if (MenuPause* pause = MenuPause::current) pause->Shown();
  if (QuickMenu* quick = QuickMenu::current) quick->Shown();
  if (Recorder* r = recorder()) {
    r->isPaused = true;
    if (r->isPlayback()) r->StopPlayback();
  }
  // Clips ran at scale 1. A match still paused goes back to 0, or it would move on behind the
  // pause screen.
  Time::SetTimeScale(Game::isPaused() ? 0.0f : 1.0f);
}
