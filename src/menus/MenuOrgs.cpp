/*
 * Draws the career's competitions as a row of buttons and keeps track of the one in use. OnCreate
 * clones the buttons from a template, and OnStart then wires the action button and picks a first
 * competition, which needs those buttons to exist. Each choice goes through Org_Click, which moves
 * the highlight, stores the game and refreshes the main, status and stats screens. The action
 * button plays on, starts a new season or goes home, depending on the state of the career.
 */
#include "menus/MenuOrgs.h"

#include "competitions/SeasonChange.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "data/GameInfo.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuMain.h"
#include "menus/MenuStats.h"
#include "menus/MenuStatus.h"
#include "menus/MenuMatch.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/SceneManager.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"
#include "ui/QuickMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuOrgs* MenuOrgs::current = nullptr;

void MenuOrgs::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("btnNext", btnNext);
  r.Ref("btnOrgTemplate", btnOrgTemplate);
}

void MenuOrgs::OnCreate() {
  current = this;
  Initialize();
  Show();
  CreateOrgButtons();
}

void MenuOrgs::OnDestroy() {
  if (current == this) current = nullptr;
}

// Runs once: the template is destroyed at the end and its pointer cleared, so a second call
// returns at the first line.
void MenuOrgs::CreateOrgButtons() {
  if (!btnOrgTemplate) return;
  auto* templateRect = btnOrgTemplate->GetComponent<RectTransform>();
  // The step is 8 less than the button's width. A width of 200 gives 192, so the third button (i =
  // 2) sits 384 to the right of the template's place.
  float step = templateRect ? templateRect->rect().width - 8 : 0;
  Vector2 start = templateRect ? templateRect->anchoredPosition() : Vector2(0);
  int i = 0;
  for (const Ref<GameData>& game : User::games) {
    if (!game || !game->org) continue;
    // A competition other than a league gets no button until it has a phase. As i moves on only
    // after a button is made, skipped games leave no gap.
    if (!game->org->isLeague() && game->phase == Phase::None) continue;
    SceneObject* copy = Engine::current->Instantiate(btnOrgTemplate->object(), btnOrgTemplate->transform().parent());
    auto* button = copy ? copy->GetComponent<Button>() : nullptr;
    if (!button) continue;
    copy->SetActive(true);
    // These parts start hidden on each copy, whatever the template shows; the code below turns on
    // the ones that apply.
    for (const char* hidden : {"cup", "info", "line"}) UI::SetValue(button, hidden, false);
    UI::SetValue(button, "logo", game->org->logo());
    UI::SetValue(button, "name", game->org->GetName(kNameLength));
    UI::SetValue(button, "status", game->GetStatus());
    if (game->isEliminated || game->isCompleted) {
      UI::SetValue(button, "info", true);
      UI::SetValue(button, "info/text", game->isEliminated ? "Eliminated" : "Completed");
      if (auto* info = UI::FindGraphic(button, "info")) info->color = ColorX::ToColor(game->isEliminated ? "DD3D00" : "809836");
      // The cup needs a completed club league with the user's team ranked first. An eliminated or
      // lower-placed career shows only the info label.
      bool won = game->isCompleted && game->org->isClubLeague() && User::team && User::team->rank == 1;
      UI::SetValue(button, "cup", won);
    }
    SetLook(button, false);
    if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(start + Vector2(step * static_cast<float>(i), 0));
    Button* self = button;
    // The handler holds its own reference to the game, so it does not depend on the loop variable
    // or on the list staying as it is.
    Ref<GameData> g = game;
    button->onClick.AddListener([this, self, g] { Org_Click(self, g); });
    // _buttons and _games run in parallel: the same index must mean the same competition, which
    // FindButton relies on. Add to both or to neither.
    _buttons.push_back(button);
    _games.push_back(game);
    ++i;
  }
  Engine::current->Destroy(btnOrgTemplate->object());
  btnOrgTemplate = nullptr;
}

Button* MenuOrgs::FindButton(const GameData& game) const {
  for (size_t i = 0; i < _games.size(); ++i)
    if (_games[i].get() == &game) return _buttons[i];
  return nullptr;
}

void MenuOrgs::OnStart() {
  bool goesOn = User::isGameContinues();
  Ref<OrgData> org = User::info ? User::info->org() : nullptr;
  // A career that goes on always gives NEXT MATCH. Once it is over, a league leads to the next
  // season, and anything else, a missing organisation included, to a new game.
  std::string caption = goesOn ? "NEXT MATCH" : (org && org->isLeague() ? "NEXT SEASON" : "NEW GAME");
  if (btnNext) {
    UI::SetValue(btnNext, "text", caption);
    // The caption also selects the action, so a change of wording above must be made in these
    // comparisons too.
    btnNext->onClick.AddListener([this, caption] {
      if (caption == "NEXT MATCH") NextMatch_Click();
      else if (caption == "NEXT SEASON") NextSeason_Click();
      else NewTournament_Click();
    });
  }
  Ref<GameData> chosen;
  for (const Ref<GameData>& game : User::games)
    if (game && game->isContinues() && FindButton(*game)) {
      chosen = game;
      break;
    }
  // No game both continues and has a button, so the first game is taken. It may lack a button;
  // Org_Click then highlights nothing but still makes it the active game.
  if (!chosen) chosen = User::game1();
  if (chosen) Org_Click(FindButton(*chosen), chosen);
}

void MenuOrgs::SetLook(Button* button, bool active) {
  if (!button) return;
  if (auto* g = button->GetComponent<Graphic>()) g->color = ColorX::ToColor(active ? kActiveColor : kIdleColor, kButtonAlpha);
  UI::SetValue(button, "line", active);
}

void MenuOrgs::Org_Click(Button* button, const Ref<GameData>& game) {
  // Stands before the early return, so clicking the competition already chosen still opens the
  // match screen when the hub has no active menu.
  if (MenuMain* main = MenuMain::current; main && !main->activeMenu() && MenuMatch::current)
    main->Menu_Click(MenuMatch::current);
  if (button && button == _activeBtn) return;
  SetLook(_activeBtn, false);
  SetLook(button, true);
  _activeBtn = button;
  // Stored before the screens below are refreshed, so activeGame() already gives the new
  // competition to anything that asks during the refresh.
  _activeGame = game;
  if (MenuMain* main = MenuMain::current) main->UpdateContent();
  if (MenuStatus* status = MenuStatus::current) status->LoadMenu(game);
  if (MenuStats* stats = MenuStats::current) {
    // The loaded players belong to the previous competition. A visible screen reloads at once, a
    // hidden one is only marked as out of date.
    stats->isDataLoaded = false;
    if (stats->isShowing()) stats->LoadPlayers();
  }
}

void MenuOrgs::NextMatch_Click() {
  if (MenuMatch* match = MenuMatch::current) match->NextMatch_Click();
}

void MenuOrgs::NextSeason_Click() {
  SeasonChange change = SeasonChange::Create();
  // The change is captured by value in both callbacks, because they run after this method has
  // returned. The new season is started before the scene loads, so the hub is built from the new
  // data.
  DialogBox::Show(std::string(SeasonChange::confirmText), DialogButton::YesNo, [change](bool yes) {
    if (!yes) return;
    LoadingScreen::Show(kSeasonDelay, [change] {
      change.Start();
      if (Engine::current) Engine::current->scenes().LoadScene("_main");
    }, false);
  });
}

void MenuOrgs::NewTournament_Click() {
  if (QuickMenu* quick = QuickMenu::current) quick->Home_Click();
}
