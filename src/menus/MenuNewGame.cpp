/*
 * Runs the new-career wizard: the user picks a region, then a league or tournament in it, and goes
 * on to team selection. Show(TeamType) sets the layout and starts a chain in which the page
 * stepper loads the regions, selecting a region loads its competitions, and the first unlocked one
 * is selected. teamType steers the filters along the chain, so it must be set before the chain
 * starts. Locks are worked out from the saved careers when the rows are built and afterwards read
 * back from the rows.
 */
#include "menus/MenuNewGame.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "data/RegionExt.h"
#include "data/SavedGames.h"
#include "menus/MenuHome.h"
#include "menus/MenuLoadGame.h"
#include "menus/MenuTeamSelection.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

MenuNewGame* MenuNewGame::current = nullptr;

namespace {
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// The row's "locked" child is the record of the lock, as LoadOrgs set it. A row without that child
// counts as unlocked.
bool IsRowLocked(const RowControl* row) {
  Transform* locked = row ? UI::FindChild(row, "locked") : nullptr;
  return locked && locked->object().activeSelf();
}
}  // namespace

void MenuNewGame::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("regionTitle", regionTitle);
  r.Ref("orgTitle", orgTitle);
  r.Ref("pnlRegion", pnlRegion);
  r.Ref("pnlOrg", pnlOrg);
  r.Ref("gridRegion", gridRegion);
  r.Ref("gridOrg", gridOrg);
  r.Ref("pageControl", pageControl);
  r.Ref("btnBackPage", btnBackPage);
  r.Ref("btnNextPage", btnNextPage);
}

void MenuNewGame::OnCreate() {
  current = this;
  Initialize();
  Close();
}

void MenuNewGame::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuNewGame::OnStart() {
  if (pageControl) pageControl->onValueChanged = [this](SetControl* s) { Page_OnChanged(s); };
  if (gridRegion) gridRegion->onRowSelected = [this](RowControl* row) { Region_OnRowSelected(row); };
  if (gridOrg) gridOrg->onRowSelected = [this](RowControl* row) { Org_OnRowSelected(row); };
}

// Null when there is no grid, no selected row, or the row holds something other than a
// competition.
Ref<OrgData> MenuNewGame::selOrg() const {
  RowControl* row = gridOrg ? gridOrg->selRow : nullptr;
  const Ref<OrgData>* org = row ? row->data.As<Ref<OrgData>>() : nullptr;
  return org ? *org : nullptr;
}

void MenuNewGame::Show(TeamType type) {
  Show();
  teamType = type;
  // Decided once on entry and kept for OnNavigatedBack, which returns to the saved careers or to
  // the home screen accordingly.
  _backToList = MenuLoadGame::current && Navbar::previousMenu.get() == MenuLoadGame::current;
  bool club = type == TeamType::Club;
  if (regionTitle) regionTitle->text = "Regions";
  if (orgTitle) orgTitle->text = club ? "Leagues" : "Tournaments";
  // A club career pages through three regions. A national one has the single page World, so the
  // arrows and the stepper are hidden below.
  std::vector<Region> pages = club ? std::vector<Region>{Region::Europe, Region::America, Region::Asia}
                                   : std::vector<Region>{Region::World};
  float height = club ? kClubPanelHeight : kNationalPanelHeight;
  for (RectTransform* p : {pnlRegion, pnlOrg})
    if (p) UI::SetHeight(p, height);
  // The template's height must be set before any regions load, because LoadRegions reads the row
  // height from the grid and applies it to each new row.
  if (gridRegion && gridRegion->rowTemplate)
    if (auto* rt = gridRegion->rowTemplate->GetComponent<RectTransform>())
      UI::SetHeight(rt, club ? kClubRegionRowHeight : kNationalRegionRowHeight);
  for (Graphic* arrow : {btnBackPage, btnNextPage})
    if (arrow) arrow->object().SetActive(club);
  if (!pageControl) {
    // With no stepper to report a page, the first one is loaded directly: Europe for clubs, World
    // for national teams.
    LoadRegions(pages.front());
    return;
  }
  pageControl->object().SetActive(club);
  pageControl->DefineItems(pages);
  // The regions are loaded through Page_OnChanged, which OnStart attaches to the stepper.
  pageControl->SetSelectedIndex(0, true);
}

void MenuNewGame::OnShow() {
  if (MenuHome::current) MenuHome::current->SetMainHeader(this);
  Navbar::Show(this, NavButton::NextBack);
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuNewGame::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  if (gridRegion)
    for (RowControl* row : gridRegion->rows) targets.push_back({"region_" + std::to_string(row->index), row});
  if (gridOrg)
    for (RowControl* row : gridOrg->rows) targets.push_back({"org_" + std::to_string(row->index), row});
  if (pageControl) {
    targets.push_back({"page_back", UI::FindButton(pageControl, "btn_back")});
    targets.push_back({"page_next", UI::FindButton(pageControl, "btn_next")});
  }
  if (Navbar::current) {
    targets.push_back({"next", Navbar::current->nextButton()});
    targets.push_back({"back", Navbar::current->backButton()});
  }
  ScreenReport::Ready("new career", targets);
}

void MenuNewGame::Page_OnChanged(SetControl* stepper) {
  const Region* region = stepper ? stepper->value().As<Region>() : nullptr;
  if (!region) return;
  // World is the only page of a national career, so it gets the general title instead of a
  // region's name.
  if (regionTitle) regionTitle->text = *region == Region::World ? "Regions" : ToString(*region);
  LoadRegions(*region);
}

void MenuNewGame::LoadRegions(Region region) {
  std::vector<RegionInfo> rows;
  // World acts as no filter here and takes every region offered for this team kind.
  for (const RegionInfo& r : RegionInfo::GetLeagueRegions(teamType))
    if (region == Region::World || r.region == region) rows.push_back(r);
  if (teamType == TeamType::National) {
    // National careers also get the World entry itself, placed last, as the way to competitions
    // whose region is World.
    auto world = std::find_if(RegionInfo::regions.begin(), RegionInfo::regions.end(),
                              [](const RegionInfo& r) { return r.region == Region::World; });
    if (world != RegionInfo::regions.end()) rows.push_back(*world);
  }
  if (!gridRegion) return;
  gridRegion->ClearRows();
  // A row is made from the template as authored: it takes the height this kind of career gives it.
  float height = gridRegion->rowHeight();
  for (const RegionInfo& r : rows) {
    RowValues values{{"icon", r.icon}, {"name", r.name}};
    if (RowControl* row = gridRegion->AddRow(values, r))
      if (auto* rt = row->GetComponent<RectTransform>()) UI::SetHeight(rt, height);
  }
  gridRegion->FadeEffect();
  // Selecting the first region leads on to Region_OnRowSelected, which fills the competition grid.
  gridRegion->SelectRow(0);
}

void MenuNewGame::Region_OnRowSelected(RowControl* row) {
  const RegionInfo* region = row ? row->data.As<RegionInfo>() : nullptr;
  if (!region) return;
  List<Ref<OrgData>> orgs;
  for (const Ref<OrgData>& org : OrgData::GetOrgs()) {
    // Clubs match by country, so a region row lists that country's leagues. National competitions
    // match by region, and both leagues and tournaments count.
    bool take = teamType == TeamType::Club
                    ? org->isClubLeague() && org->country == region->country
                    : (org->isNationalLeague() || org->isNationalTournament()) && org->region == region->region;
    if (take) orgs.push_back(org);
  }
  LoadOrgs(orgs);
}

// Level 1 is the top, and a country opens upwards from kStartLevel as its saved career climbs. If
// that career stands at level 2, level 1 is locked and level 3 is open; level 2 is open too,
// unless the career is completed and ended in relegation.
bool MenuNewGame::IsLocked(const OrgData& org) {
  if (!org.isClubLeague()) return false;
  Ref<GameInfo> game = SavedGames::FindGame(org, TeamData());
  const Ref<OrgData>* reachedOrg = game ? &game->org() : nullptr;
  int reached = reachedOrg && *reachedOrg ? (*reachedOrg)->level : kStartLevel;
  if (org.level < reached) return true;
  return game && org.level == reached && IsRelegated(*game);
}

void MenuNewGame::SetCompetition(RowValues& values, const char* marker, const char* name, const std::string& code) {
  Ref<OrgData> comp = OrgData::GetOrg(code);
  // The marker keeps the false that LoadOrgs gave it, so a competition that does not exist shows
  // no badge.
  if (!comp) return;
  values[marker] = true;
  values[name] = MakeCompName(*comp);
}

void MenuNewGame::LoadOrgs(const List<Ref<OrgData>>& orgs) {
  if (!gridOrg) return;
  gridOrg->ClearRows();
  // The old rows are gone, and Org_OnRowSelected would otherwise write to the one remembered here.
  _selOrgRow = nullptr;
  for (const Ref<OrgData>& org : orgs) {
    // Every marker starts out false, and the branches below switch on only what applies to the
    // competition.
    RowValues values{{"sel", false},   {"locked", false}, {"phase", false},
                     {"comp1", false}, {"comp2", false},  {"comp3", false},
                     {"logo", org->logo()}, {"name", org->name()},
                     {"teamCount", "Teams (" + std::to_string(org->teamCount) + ")"}};
    if (org->isClubLeague()) {
      values["locked"] = IsLocked(*org);
      std::string region = RegionExt::Code(org->region);
      // Badges add up towards the top: a level 2 league can get only the first, a level 1 league
      // the second as well, and a level 1 league in Europe all three.
      if (org->level <= 2) SetCompetition(values, "comp1", "comp1/name", org->country + "NC");
      if (org->level == 1) SetCompetition(values, "comp2", "comp2/name", region + "SL");
      if (org->level == 1 && org->region == Region::Europe) SetCompetition(values, "comp3", "comp3/name", "EUML");
    } else if (org->isNationalLeague()) {
      SetCompetition(values, "comp1", "comp1/name", RegionExt::Code(org->region) + "CP");
    } else if (org->isNationalTournament()) {
      values["phase"] = true;
      values["phase/text"] = "Play-offs";
    }
    gridOrg->AddRow(values, org);
  }
  gridOrg->FadeEffect();
  // Selects the first unlocked row. If all are locked nothing is selected here, a case
  // OnNavigatedNext answers with a message.
  for (RowControl* row : gridOrg->rows)
    if (!IsRowLocked(row)) {
      gridOrg->SelectRow(row);
      break;
    }
}

bool MenuNewGame::IsRelegated(GameInfo& game) {
  const Ref<OrgData>& org = game.org();
  // Ranks count from 1 at the top, so the last kRelegationPlaces ranks qualify: with 20 teams and
  // 3 places, 18 is greater than 17 and counts, while 17 does not. Leagues below level 2 never
  // count, nor does an unfinished season.
  return org && game.isCompleted && org->level <= 2 && game.teamRank > org->teamCount - kRelegationPlaces;
}

// Puts each word on its own line in capitals, so "Super Cup" becomes SUPER above CUP. Reading by
// words also drops extra spaces.
std::string MenuNewGame::MakeCompName(OrgData& org) {
  std::istringstream words(org.name());
  std::string word, out;
  while (words >> word) out += (out.empty() ? "" : "\n") + word;
  return Upper(out);
}

void MenuNewGame::Org_OnRowSelected(RowControl* row) {
  // The mark moves from the old row to the new one. A locked row can be selected but gets no mark.
  if (_selOrgRow) UI::SetValue(_selOrgRow, "sel", false);
  _selOrgRow = row;
  if (row) UI::SetValue(row, "sel", !IsRowLocked(row));
}

NavStatus MenuNewGame::OnNavigatedNext() {
  Ref<OrgData> org = selOrg();
  // With every league of a country locked no row is selected: there is nothing to go on with.
  if (!org) {
    DialogBox::Show(teamType == TeamType::Club ? "Select a League!" : "Select a Tournament!", DialogButton::Ok, {});
    return NavStatus::None;
  }
  // A locked league stays locked on every device.
  if (gridOrg && IsRowLocked(gridOrg->selRow)) {
    DialogBox::Show(lockedText, DialogButton::Ok, {});
    return NavStatus::None;
  }
  // The wizard closes before team selection opens, and the chosen competition was already copied
  // out of the grid above.
  Close();
  if (MenuTeamSelection::current) MenuTeamSelection::current->Show(org);
  return NavStatus::None;
}

NavStatus MenuNewGame::OnNavigatedBack() {
  Close();
  if (_backToList && MenuLoadGame::current) {
    // This is the Show without a team kind, so the list comes back with the rows it had and is not
    // rebuilt.
    MenuLoadGame::current->Show();
    return NavStatus::None;
  }
  if (MenuHome::current) MenuHome::current->Show();
  return NavStatus::Close;
}

void MenuNewGame::OnDataChanged(UIMenu*) {
  // Locks are computed only when the rows are built, so a change to the saved careers needs the
  // selected region's competitions loaded again. This also moves the selection back to the first
  // unlocked row.
  if (gridRegion && gridRegion->selRow) Region_OnRowSelected(gridRegion->selRow);
}
