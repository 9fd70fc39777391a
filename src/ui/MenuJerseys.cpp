/*
 * Lets both kits and the ball be chosen, then starts the match. Choices are written as soon as a
 * control changes, a kit into the team's info and a skin into the ball, so Play_Click has nothing
 * to collect. OnStart fills the ball control, while OnShow fills both team sides. The way out is
 * back to the line-ups, which keeps this screen, or on to the match, which destroys it.
 */
#include "ui/MenuJerseys.h"

#include <vector>

#include "app/App.h"
#include "data/GameSettings.h"
#include "footballers/ModelPlayer.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/ScreenReport.h"
#include "platform/ContentReader.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Texture.h"
#include "ui/MenuLineUps.h"
#include "ui/MenuPause.h"
#include "ui/ModelViewer.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

MenuJerseys* MenuJerseys::current = nullptr;

namespace {
// Real seconds from the screen showing to its report (diagnostic runs only).
constexpr float kReportDelay = 0.6f;
// The preview objects of the kit screen, gone once the match starts.
constexpr const char* kPreviewObjects[] = {"modelLight", "modelCam1", "modelCam2", "modelBallCam"};
// The home and the away side's logo, name and strength bar.
constexpr const char* kSidePaths[2][3] = {{"t1/logo", "t1/name", "t1/str/fill"}, {"t2/logo", "t2/name", "t2/str/fill"}};
}  // namespace

const Ref<MatchData>& MenuJerseys::match() const { return Game::match; }

void MenuJerseys::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("set1", set1);
  r.Ref("set2", set2);
  r.Ref("setBall", setBall);
  r.Ref("model1", model1);
  r.Ref("model2", model2);
}

void MenuJerseys::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuJerseys::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuJerseys::OnStart() {
  Ball* ball = Game::ball.get();
  // The ball gets its skin even when there is no control for it, and before the control below
  // selects that skin by name.
  if (ball) {
    if (GameSettings::data && GameSettings::data->weather == Weather::Snowy) ball->DefineWinterSkin();
    else ball->DefineRandomSkin();
  }
  if (setBall && ball) {
    std::vector<std::string> names;
    for (const auto& skin : ball->skins)
      if (skin) names.push_back(skin->name);
    setBall->DefineItems(names);
    setBall->SelectItem(UIItem(ball->GetSkinName()), false);
    // The ball is looked up at each change instead of being captured, so the handler holds no
    // pointer that could outlive it.
    setBall->onValueChanged = [](SetControl* set) {
      if (Ball* b = Game::ball.get()) b->DefineSkin(set->valueText());
    };
  }
  // In the other case the screen stays hidden until the line-ups' next button shows it.
  if (App::isQDN() && !Game::isActive()) Show();
}

void MenuJerseys::OnShow() {
  // Comes before ShowTeam, which reads each team's info and squad and gives up when the info is
  // null.
  TeamManagement::CreateSheets(Team::homeTeam, Team::awayTeam);
  ShowTeam(Team::homeTeam, set1, model1, "ReadyHome", 0);
  ShowTeam(Team::awayTeam, set2, model2, "ReadyAway", 1);
  if (const Ref<MatchData>& m = match()) {
    Ref<OrgData> org = m->org();
    UI::SetValue(panel, "title", org ? org->GetName(30) : m->fullName());
  }
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuJerseys::DoReport() {
  co_await WaitRealSeconds{kReportDelay};
  // The screen may have been left during the wait, and then there is nothing to report.
  if (isShowing())
    ScreenReport::Ready("kits", {{"play", UI::FindButton(this, "play")}, {"back", UI::FindButton(this, "back")}});
}

// Fills one side of the screen; side 0 takes the t1 paths, another value the t2 paths. A team
// without data or info leaves its side untouched, the control and its handler included.
void MenuJerseys::ShowTeam(Team* team, SetControl* set, ModelViewer* viewer, const char* anim,
                           int side) {
  const char* const* paths = kSidePaths[side == 0 ? 0 : 1];
  if (!team || !team->data || !team->info) return;
  TeamInfo& info = *team->info;
  UI::SetValue(panel, paths[0], team->data->logo());
  UI::SetValue(panel, paths[1], team->data->upName());
  // A strength of 750 fills 0.75 of the bar.
  UI::SetFillAmount(panel, paths[2], static_cast<float>(team->data->strength) / 1000);
  if (viewer) {
    std::vector<Ref<PlayerData>> outfield;
    // Goalkeepers are left out because the model wears info.jersey, the outfield kit. With nobody
    // left the model gets no player data.
    for (const PlayerSquadInfo& e : info.squad)
      if (e.player && e.tactics.mainPos != MainPos::GK) outfield.push_back(e.player);
    viewer->CreateModel(anim, false, true);
    if (ModelPlayer* model = viewer->model(); model && !outfield.empty())
      model->SetData(team->data, Utils::RandomItem(outfield), info.jersey);
  }
  if (!set) return;
  set->DefineItems(info.jerseys);
  set->SelectItem(UIItem(info.jersey), false);
  // The handler runs long after this call, so it holds the viewer weakly and checks it on each
  // change.
  Weak<ModelViewer> preview(viewer);
  set->onValueChanged = [team, preview](SetControl* s) {
    const Ref<Jersey>* kit = s->value().As<Ref<Jersey>>();
    if (!kit || !team->info) return;
    team->info->jersey = *kit;
    if (ModelViewer* v = preview.get(); v && v->model()) v->model()->SetJersey(*kit);
  };
}

// The screen is hidden, not destroyed, so it can be shown again; OnShow then makes the models
// anew. The line-ups are rebuilt without motion to pick up the kits chosen here.
void MenuJerseys::Back_Click() {
  Hide();
  DestroyPreviews();
  if (MenuLineUps* lineUps = MenuLineUps::current) {
    lineUps->Shown();
    lineUps->LoadPlayers(false);
  }
}

void MenuJerseys::DestroyPreviews() {
  for (ModelViewer* viewer : {model1, model2})
    if (viewer) viewer->DestroyModel();
}

void MenuJerseys::Play_Click(GameMode mode) {
  Team* user = Team::userTeam;
  Team* rival = Team::computerTeam;
  // Waits until now because the rival keeper's kit is picked against the user's final choice.
  if (user && rival && user->info && rival->info && user->info->jersey)
    rival->info->gkJersey = Jersey::GetFarJersey(*user->info->jersey, rival->info->gkJerseys);
  if ((mode == GameMode::Penalties || mode == GameMode::FreeKicks) && rival && rival->info && rival->data)
    TeamInfo::MakeShootoutGameSquad(*rival->info, *rival->data);
  // The user's tactics have to be in the team's info before the game starts.
  if (MenuPause* pause = MenuPause::current) pause->UpdateTeamTactics();
  Game::Start(mode);
  if (MenuPause* pause = MenuPause::current) pause->Close();
  for (const char* name : kPreviewObjects)
    if (SceneObject* o = Engine::current->Find(name)) Engine::current->Destroy(*o);
  DestroyPreviews();
  if (MenuLineUps* lineUps = MenuLineUps::current) Engine::current->Destroy(lineUps->object());
  // Kept for last, since the steps above still use this screen's members.
  Engine::current->Destroy(object());
}
