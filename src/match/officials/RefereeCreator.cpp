/*
 * Turns spawn markers into dressed officials. Markers enter a shared list when created and leave
 * it when destroyed. CreateReferees goes through them, spawns an official for each marker that
 * suits the current mode, copies the marker's values onto him, initializes him and then gives him
 * a face and the kit. One kit is shared by the officials, chosen by its colour distance from what
 * the two teams wear.
 */
#include "match/officials/RefereeCreator.h"

#include <algorithm>

#include "data/Jersey.h"
#include "data/TeamInfo.h"
#include "footballers/PlayerLoader.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/field/Goal.h"
#include "match/officials/Referee.h"
#include "match/officials/RefereeMotor.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Random.h"
#include "platform/Transform.h"

std::vector<RefereeCreator*> RefereeCreator::_creators;
std::shared_ptr<platform::Material> RefereeCreator::_kit;

namespace {
using MaterialRef = std::shared_ptr<platform::Material>;

// The kit whose first colour lies nearest to color (the earlier on a tie).
MaterialRef NearestKit(const std::vector<MaterialRef>& kits, platform::Color color) {
  // Stays null if the list has no usable material. The first usable one is taken whatever its
  // distance, so bestDistance needs no large starting value.
  MaterialRef best;
  float bestDistance = 0;
  for (const MaterialRef& m : kits) {
    if (!m) continue;
    float d = ColorX::Distance(m->properties().GetColor("_Color1"), color);
    if (!best || d < bestDistance) best = m, bestDistance = d;
  }
  return best;
}

// The first colour each side wears: its team record's kit, else its kit material's.
bool WornColor(const Team* team, platform::Color& color) {
  if (!team) return false;
  if (team->info && team->info->jersey) {
    color = team->info->jersey->firstColor();
    return true;
  }
  if (team->jerseyMat) {
    color = team->jerseyMat->properties().GetColor("_Color1");
    return true;
  }
  // The colour is left untouched here, so the caller must test the result before using it.
  return false;
}

// Head models an official may wear.
constexpr int kHeads[] = {0, 2, 3, 4};
constexpr int kSkinCount = 3, kHairCount = 3;
}  // namespace

// Only the marker list is emptied; the kit stays, and CreateReferees defines one only when there
// is none.
void RefereeCreator::Initialize() { _creators = {}; }

void RefereeCreator::Read(const platform::ContentReader& r) {
  r.GetEnum("refereeType", type, {"Center", "Side"});
  r.Ref("goal", goal);
  auto point = [&r](const char* key) {
    platform::SceneObject* o = r.Object(key);
    return o ? &o->transform() : nullptr;
  };
  minPoint = point("minPoint");
  maxPoint = point("maxPoint");
  cornerPoint = point("cornerPoint");
  std::vector<int> modes;
  r.Get("gameModes", modes);
  // Cleared first, so that reading again replaces the modes instead of adding to them.
  gameModes.clear();
  for (int m : modes) gameModes.push_back(static_cast<GameMode>(m));
}

void RefereeCreator::OnCreate() { _creators.push_back(this); }

void RefereeCreator::OnDestroy() { std::erase(_creators, this); }

bool RefereeCreator::AppearsIn(GameMode mode) const {
  // A marker with no modes listed appears in every mode.
  return gameModes.empty() || std::find(gameModes.begin(), gameModes.end(), mode) != gameModes.end();
}

void RefereeCreator::DefineKit() {
  PlayerLoader* loader = PlayerLoader::current;
  if (!loader || loader->refereeKits.empty()) return;
  const std::vector<MaterialRef>& kits = loader->refereeKits;
  std::vector<MaterialRef> excluded;
  for (Team* t : {Team::homeTeam, Team::awayTeam}) {
    platform::Color c;
    // Both teams may rule out the same kit, which then simply stands in the list twice. With four
    // distinct kits, two or three remain to choose from.
    if (WornColor(t, c)) excluded.push_back(NearestKit(kits, c));
  }
  std::vector<MaterialRef> free;
  for (const MaterialRef& m : kits)
    if (m && std::find(excluded.begin(), excluded.end(), m) == excluded.end()) free.push_back(m);
  // With two kits, each nearest to one of the teams, nothing is left over and the first kit is
  // worn despite the likeness.
  if (free.empty()) {
    platform::Log::Warning("referee kits: none differs from both teams' kits; the first is worn");
    _kit = kits.front();
    return;
  }
  _kit = free[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
}

void RefereeCreator::CreateReferees() {
  if (!_kit) DefineKit();
  // OnDestroy erases a marker from the shared list, so the loop walks a copy that the removals
  // below can't shift.
  std::vector<RefereeCreator*> markers = _creators;
  PlayerLoader* loader = PlayerLoader::current;
  platform::Engine* engine = platform::Engine::current;
  for (RefereeCreator* c : markers) {
    if (c->AppearsIn(Game::mode()) && loader && engine) {
      platform::SceneObject* o = engine->Instantiate(loader->refereePref);
      Referee* r = o ? o->GetComponent<Referee>() : nullptr;
      if (!r) {
        platform::Log::Warning("official's template \"" + loader->refereePref + "\" has no Referee");
      } else {
        platform::Transform& at = c->transform();
        o->transform().SetPositionAndRotation(at.position(), at.rotation());
        r->type = c->type;
        r->goal = c->goal;
        r->initialPoint = at.position();
        r->initialDirection = at.forward();
        // Only an assistant takes run bounds from his marker; a centre referee still has the zero
        // defaults when Initialize is called.
        if (c->type == RefereeType::Side) {
          if (c->minPoint) r->minPoint = c->minPoint->position();
          if (c->maxPoint) r->maxPoint = c->maxPoint->position();
          if (c->cornerPoint) r->cornerPoint = c->cornerPoint->position();
        }
        // The order matters: Initialize expects the spawn values to be set, and Customize needs
        // the head transform and the body renderer in place.
        r->Initialize();
        Customize(*r);
      }
    }
    Destroy(*c);
  }
}

void RefereeCreator::Customize(Referee& referee) {
  int skin = platform::Random::Range(0, kSkinCount);
  // The indexing relies on Range leaving out its upper bound.
  int head = kHeads[platform::Random::Range(0, static_cast<int>(std::size(kHeads)))];
  int hair = platform::Random::Range(0, kHairCount);
  PlayerLoader* loader = PlayerLoader::current;
  if (referee.head) {
    if (platform::SceneObject* h = PlayerLoader::CreateHead(skin, head, hair, *referee.head)) {
      referee.headRenderer = PlayerLoader::FindHeadRenderer(*h);
      platform::Transform& t = h->transform();
      float size = loader ? loader->minHeadSize : 1;
      // Dividing by the parent's world scale gives the head the same size on any skeleton: for a
      // size of 1 under a parent scaled by 2, the local scale is 0.5.
      platform::Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : platform::Vector3(1);
      t.SetLocalScale(platform::Vector3(size) / parentScale);
    }
  }
  if (_kit) referee.bodyRenderer.SetSharedMaterial(0, _kit);
  // The body takes the same skin index as the head, so that face and limbs match; an index beyond
  // the loaded materials leaves slot 1 as it is.
  if (loader && skin < static_cast<int>(loader->skinMats.size()))
    referee.bodyRenderer.SetSharedMaterial(1, loader->skinMats[static_cast<std::size_t>(skin)]);
}

void RefereeCreator::Destroy(RefereeCreator& self) {
  platform::Engine* engine = platform::Engine::current;
  if (!engine) return;
  // The points are objects of their own and must be removed separately. The official holds copies
  // of their positions, not references to them.
  for (platform::Transform* p : {self.minPoint, self.maxPoint, self.cornerPoint})
    if (p) engine->Destroy(p->object());
  engine->Destroy(self.object());
}
