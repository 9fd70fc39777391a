/*
 * Stores a team, finds teams in the shipped list and derives what is shown of them: shortened
 * names, kits and a padded logo. The static lookups all go through GetTeams() without arguments,
 * which drops null entries. byName, shortName and jerseyLogo are worked out on first use and
 * cached; OnNameChanged and ResetImage empty those caches. Kits take masks from KitSource and
 * colours from GetJerseyColors or MakeJerseyColors, and MakeKit joins the two.
 */
#include "data/TeamData.h"

#include <algorithm>
#include <cctype>

#include "data/Jersey.h"
#include "data/KitSource.h"
#include "data/NameText.h"
#include "data/OrgData.h"
#include "data/TeamDataList.h"
#include "data/User.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"
#include "foundation/color/ColorX.h"
#include "foundation/util/Utils.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using platform::Color;
using platform::Texture;

namespace {
// Shipped teams leave the colours of an unused kit empty; they read as black, quietly.
Color KitColor(const std::string& hex) { return hex.empty() ? Color::Black() : ColorX::ToColor(hex); }
}  // namespace

// Each text is the field's name in the record, paired with the member that holds its value.
void TeamData::Describe(RecordSchema<TeamData>& schema) {
  schema.Name("TeamData");
  schema.Field("ref_id", &TeamData::ref_id);
  schema.Field("org1_id", &TeamData::org1_id);
  schema.Field("org2_id", &TeamData::org2_id);
  schema.Field("type", &TeamData::type);
  schema.Field("strength", &TeamData::strength);
  schema.Field("j1_name", &TeamData::j1_name);
  schema.Field("j1_c1", &TeamData::j1_c1);
  schema.Field("j1_c2", &TeamData::j1_c2);
  schema.Field("j1_c3", &TeamData::j1_c3);
  schema.Field("j1_c4", &TeamData::j1_c4);
  schema.Field("j2_name", &TeamData::j2_name);
  schema.Field("j2_c1", &TeamData::j2_c1);
  schema.Field("j2_c2", &TeamData::j2_c2);
  schema.Field("j2_c3", &TeamData::j2_c3);
  schema.Field("j2_c4", &TeamData::j2_c4);
  schema.Field("rank", &TeamData::rank);
  schema.Field("groupId", &TeamData::groupId);
  schema.Field("isEliminated", &TeamData::isEliminated);
  schema.Field("players", &TeamData::players);
  // Adds the fields of the base record after the team's own.
  DescribeBase(schema);
}

List<Ref<TeamData>> TeamData::GetTeams() {
  Ref<TeamDataList> list = ResourcesManager::LoadData<TeamDataList>("Data/teams");
  if (!list) return {};
  // The move empties the loaded list, so this relies on LoadData handing out a copy of its own on
  // each call.
  List<Ref<TeamData>> teams = std::move(list->teams);
  // The other lookups dereference each team without a test and depend on this.
  std::erase(teams, nullptr);
  return teams;
}

List<Ref<TeamData>> TeamData::GetTeams(const OrgData& org) {
  List<Ref<TeamData>> teams = GetTeams();
  // One matching id is enough: for organisation 5, a team with org1_id 3 and org2_id 5 stays.
  std::erase_if(teams, [&](const Ref<TeamData>& t) { return t->org1_id != org.id && t->org2_id != org.id; });
  return teams;
}

List<Ref<TeamData>> TeamData::GetTeams(const List<Ref<TeamData>>& list) {
  List<Ref<TeamData>> teams = GetTeams();
  // The argument only supplies ids. The result holds newly loaded teams in the order of the
  // shipped list, and null entries in the argument are ignored.
  std::erase_if(teams, [&](const Ref<TeamData>& t) {
    return std::none_of(list.begin(), list.end(), [&](const Ref<TeamData>& wanted) { return wanted && wanted->id == t->id; });
  });
  return teams;
}

Ref<TeamData> TeamData::GetTeam(std::int32_t id) {
  for (Ref<TeamData>& team : GetTeams())
    if (team->id == id) return team;
  return nullptr;
}

Ref<PlayerData> TeamData::GetPlayer(std::int32_t playerId) const {
  for (const Ref<PlayerData>& player : players)
    if (player && player->id == playerId) return player;
  return nullptr;
}

bool TeamData::IsUserTeam() const { return User::IsUserTeam(*this); }

int TeamData::CompareTo(TeamData& other) { return NameText::Compare(name(), other.name()); }

// Negative when this team is the weaker one, so an ascending sort starts with the weakest.
int TeamData::CompareToStrength(const TeamData& other) const {
  return strength < other.strength ? -1 : strength > other.strength ? 1 : 0;
}

Color TeamData::color1() const { return KitColor(j1_c1); }
Color TeamData::color2() const { return KitColor(j1_c2); }

// A name of up to 16 characters is used whole; a longer one is rebuilt from its leading words.
const std::string& TeamData::byName() {
  if (!_byName.empty()) return _byName;
  const std::string& full = name();
  if (NameText::Length(full) <= 16) return _byName = full;
  std::vector<std::string> words = NameText::Split(full);
  std::string result = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    // The limit is 15 because the joining space makes 16. "West Bromwich Albion" has 20
    // characters: 4 + 8 fits and gives "West Bromwich", then 13 + 6 is too long. Stopping here,
    // not skipping, keeps a later short word from following a gap.
    if (NameText::Length(result) + NameText::Length(words[i]) > 15) break;
    result += " " + words[i];
  }
  // The cut matters when the first word alone is longer than 16.
  return _byName = NameText::Left(result, 16);
}

std::string TeamData::upName() { return NameText::Upper(byName()); }

namespace {
// Looks at the first letter only, in either case; an empty word counts as no vowel.
bool IsVowel(const std::string& word) {
  if (word.empty()) return false;
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

std::string ThreeLetterCode(const std::string& name) {
  std::vector<std::string> words = NameText::Split(name);
  // Three words give their initials: "Paris Saint Germain" becomes "PSG".
  if (words.size() == 3 && std::none_of(words.begin(), words.end(), [](const std::string& w) { return w.empty(); }))
    return NameText::Left(words[0], 1) + NameText::Left(words[1], 1) + NameText::Left(words[2], 1);
  // The length tests ensure that both branches yield three letters. "Aston Villa" starts with a
  // vowel and gives "AsV"; "Real Madrid" gives "RMa". shortName upper-cases the result.
  if (words.size() == 2 && NameText::Length(words[0]) >= 2 && NameText::Length(words[1]) >= 3) {
    if (IsVowel(words[0])) return NameText::Left(words[0], 2) + NameText::Left(words[1], 1);
    return NameText::Left(words[0], 1) + NameText::Left(words[1], 2);
  }
  // Other names are joined without spaces and cut, so "Manchester" gives "Man". A name with fewer
  // than three letters gives a shorter code.
  std::string joined;
  for (const std::string& w : words) joined += w;
  return NameText::Left(joined, 3);
}
}  // namespace

const std::string& TeamData::shortName() {
  if (_shortName.empty()) _shortName = NameText::Upper(ThreeLetterCode(name()));
  return _shortName;
}

// Both texts are built from name(), so they must go whenever it changes; RecordLinks::Refresh
// clears the same two.
void TeamData::OnNameChanged() {
  _byName.clear();
  _shortName.clear();
}

void TeamData::ResetImage() {
  DataObj::ResetImage();
  // The padded copy is made from the logo; if it stayed, jerseyLogo would go on returning the old
  // image.
  _jerseyLogo.reset();
}

std::vector<Color> TeamData::GetJerseyColors(std::int32_t id) const {
  // Ids below 2 read the first kit's colours, and 2 or more the second's.
  if (id < 2) return {KitColor(j1_c1), KitColor(j1_c2), KitColor(j1_c3), KitColor(j1_c4)};
  return {KitColor(j2_c1), KitColor(j2_c2), KitColor(j2_c3), KitColor(j2_c4)};
}

namespace {
// Picks one of three: the given colour or one of two fixed ones.
Color OneOf(Color c1) {
  const Color choices[] = {c1, ColorX::ToColor("F2F2F2"), ColorX::ToColor("1A1A1A")};
  return Utils::RandomValue(choices);
}

std::string NameOf(const std::shared_ptr<Texture>& mask) { return mask ? mask->name : std::string(); }

// A null mask still makes a kit: its mask name is empty and SetMask is not called.
Ref<Jersey> MakeKit(TeamData& team, std::int32_t id, JerseyType type, const std::shared_ptr<Texture>& mask,
                    const std::vector<Color>& colors) {
  Ref<Jersey> kit = Jersey::Create(team, id, type, NameOf(mask), colors);
  if (mask) kit->SetMask(mask);
  return kit;
}
}  // namespace

std::vector<Color> TeamData::MakeJerseyColors(JerseyType jerseyType) {
  Color c1 = ColorX::RandomColor();
  Color c2 = ColorX::RandomColor();
  // The third colour repeats the first in both kinds of kit. For a goalkeeper the fourth does too,
  // while a player's fourth comes from OneOf.
  Color c4 = jerseyType == JerseyType::Goalkeeper ? c1 : OneOf(c1);
  return {c1, c2, c1, c4};
}

std::vector<Color> TeamData::MakeJerseyColors(Color c1, Color c2) { return {c1, c2, c1, OneOf(c1)}; }

List<Ref<Jersey>> TeamData::CreateJerseys() {
  const KitSource* loader = KitSource::Find();
  // Without a KitSource each lookup gives null, so the kits are still made, but without masks.
  auto mask = [&](const std::string& maskName) { return loader ? loader->GetJerseyMask(maskName) : nullptr; };
  std::shared_ptr<Texture> defaultMask = loader ? loader->GetDefaultJerseyMask() : nullptr;
  Color c1 = color1(), c2 = color2();

  List<Ref<Jersey>> kits;
  // The stored colours are used only together with the team's own mask. When that is not found,
  // the kit gets the default mask and colours made from color1 and color2.
  if (auto home = mask(j1_name)) {
    kits.push_back(MakeKit(*this, 1, JerseyType::Player, home, GetJerseyColors(1)));
  } else {
    kits.push_back(MakeKit(*this, 1, JerseyType::Player, defaultMask, MakeJerseyColors(c1, c2)));
  }
  if (auto away = mask(j2_name)) {
    kits.push_back(MakeKit(*this, 2, JerseyType::Player, away, GetJerseyColors(2)));
  } else {
    // The two colours are swapped here: a team with red and white gets a fallback home kit led by
    // red and an away kit led by white.
    kits.push_back(MakeKit(*this, 2, JerseyType::Player, defaultMask, MakeJerseyColors(c2, c1)));
  }
  // Only the user's team gets a third kit, so callers must expect two or three entries.
  if (IsUserTeam()) {
    auto extra = loader ? loader->GetRandomJerseyMask(type) : nullptr;
    kits.push_back(MakeKit(*this, 3, JerseyType::Player, extra, MakeJerseyColors(JerseyType::Player)));
  }
  return kits;
}

List<Ref<Jersey>> TeamData::CreateGkJerseys() {
  const KitSource* loader = KitSource::Find();
  auto first = loader ? loader->GetRandomGkJerseyMask() : nullptr;
  auto second = loader ? loader->GetRandomGkJerseyMask({first}) : nullptr;
  // Colours are drawn separately for each kit, so the two goalkeeper kits normally differ.
  return {MakeKit(*this, 1, JerseyType::Goalkeeper, first, MakeJerseyColors(JerseyType::Goalkeeper)),
          MakeKit(*this, 2, JerseyType::Goalkeeper, second, MakeJerseyColors(JerseyType::Goalkeeper))};
}

namespace {
// The transparent fill, drawn over the whole new size with point sampling.
std::vector<std::uint8_t> ClearPixels(int width, int height) {
  // Four bytes a pixel, all zero, which is fully transparent; this is the result when there is no
  // clear texture. The cast comes first so that the product is worked out as size_t.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  const KitSource* loader = KitSource::Find();
  std::shared_ptr<Texture> clear = loader ? loader->GetClearTexture() : nullptr;
  const Texture* fill = clear.get();
  if (!fill) return pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Scales by whole-number division: with a fill 4 wide and a target 136 wide, x = 33 reads
      // column 0, 34 column 1 and 135 column 3. As x stays below width, the column stays inside
      // the fill.
      Color c = fill->GetPixel(x * fill->width() / width, y * fill->height() / height);
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      // Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 127.5, then 128.
      p[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
      p[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
      p[3] = static_cast<std::uint8_t>(c.a * 255 + 0.5f);
    }
  }
  return pixels;
}
}  // namespace

std::shared_ptr<Texture> TeamData::jerseyLogo() {
  if (_jerseyLogo) return _jerseyLogo;
  auto sprite = logo();
  std::shared_ptr<Texture> source = sprite ? sprite->texture() : nullptr;
  if (!source) return nullptr;
  int w = source->width(), h = source->height();
  // The row copy below needs exactly four bytes a pixel. Any other texture is returned unpadded
  // and is not cached.
  if (source->pixels().size() != static_cast<std::size_t>(w) * h * 4) return source;
  // The border comes from the width and is used on all four sides: a 256 x 128 logo gets 8 pixels
  // a side and becomes 272 x 144. Below a width of 32 there is no border.
  int pad = w / 32;
  int width = w + 2 * pad, height = h + 2 * pad;
  std::vector<std::uint8_t> pixels = ClearPixels(width, height);
  const std::vector<std::uint8_t>& from = source->pixels();
  for (int y = 0; y < h; ++y) {
    // Row y lands pad rows down and pad pixels in. With width 272 and pad 8, row 0 starts at byte
    // (8 * 272 + 8) * 4 = 8736.
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(y) * w * 4, w * 4,
                pixels.begin() + (static_cast<std::ptrdiff_t>(y + pad) * width + pad) * 4);
  }
  auto padded = Texture::FromPixels(width, height, std::move(pixels), source->mipmapCount() > 1);
  if (!padded) return source;
  // The sampling settings are copied so that the padded texture is drawn like its source.
  padded->filterMode = source->filterMode;
  padded->anisoLevel = source->anisoLevel;
  padded->wrapMode = source->wrapMode;
  padded->name = source->name;
  return _jerseyLogo = padded;
}
