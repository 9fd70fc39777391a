/*
 * Builds kits, finds their textures, hands them to materials and picks kits by colour distance.
 * Initialize decides whether a kit uses a user image or the default texture with a mask, and
 * records that in isUserData, on which the mask and colour getters then branch. Textures are
 * fetched on first use and cached until ResetTextures.
 */
#include "data/Jersey.h"

#include <algorithm>
#include <limits>

#include "data/KitSource.h"
#include "data/TeamData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/Material.h"
#include "platform/RawImage.h"
#include "platform/Texture.h"

using platform::Color;

void Jersey::Describe(RecordSchema<Jersey>& schema) {
  schema.Name("Jersey");
  schema.Field("teamId", &Jersey::teamId);
  schema.Field("id", &Jersey::id);
  schema.Field("type", &Jersey::type);
  schema.Field("isUserData", &Jersey::isUserData);
  schema.Field("showLogos", &Jersey::showLogos);
  schema.Field("showFrontNum", &Jersey::showFrontNum);
  schema.Field("maskName", &Jersey::maskName);
  schema.Field("numColor", &Jersey::numColor);
  schema.ArrayField("colors", &Jersey::colors);
  schema.ArrayField("maskColors", &Jersey::maskColors);
}

Ref<Jersey> Jersey::Create(const TeamData& team, std::int32_t id, JerseyType type, const std::string& maskName,
                           const std::vector<Color>& maskColors) {
  auto kit = std::make_shared<Jersey>();
  kit->teamId = team.id;
  kit->id = id;
  kit->type = type;
  kit->maskName = maskName;
  kit->isUserData = false;
  kit->showLogos = true;
  kit->showFrontNum = team.isNational();
  kit->numColor = ColorX("E6E6E6");
  for (Color c : maskColors) {
    if (c.r < 0.1f && c.g < 0.1f && c.b < 0.1f) c = {0.1f, 0.1f, 0.1f, 1};
    kit->colors.emplace_back(c);
  }
  kit->maskColors = kit->colors;
  kit->Initialize();
  // This has to follow Initialize, which settles isUserData: a kit with a user image hides the
  // logos, replacing the value set above.
  kit->showLogos = !kit->isUserData;
  return kit;
}

void Jersey::Initialize() {
  isUserData = true;
  _mainTexture = FileManager::LoadTexture(FilePath::Kits(), GetFileName());
  if (!_mainTexture) {
    isUserData = false;
    // Without a source the texture stays null, and mainTexture runs Initialize again on its next
    // call.
    const KitSource* loader = KitSource::Find();
    _mainTexture = loader ? loader->GetMainJerseyTexture() : nullptr;
  }
}

Jersey::TextureRef Jersey::mainTexture() {
  if (!_mainTexture) Initialize();
  return _mainTexture;
}

Jersey::TextureRef Jersey::maskTexture() {
  if (isUserData) return nullptr;
  const KitSource* loader = _maskTexture ? nullptr : KitSource::Find();
  if (loader) _maskTexture = loader->GetJerseyMask(maskName);
  return _maskTexture;
}

// The type goes in as its number, so renumbering JerseyType would cut the link to images already
// stored under the old names.
std::string Jersey::GetFileName() const {
  return "kit_" + std::to_string(teamId) + "_" + std::to_string(static_cast<std::int32_t>(type)) + "_" +
         std::to_string(id) + ".png";
}

std::string Jersey::GetName() const { return (isGk() ? "GK " : "Jersey ") + std::to_string(id); }

Color Jersey::firstColor() {
  if (isUserData) return GetDiffuseColor(mainTexture());
  return maskColors.empty() ? Color::White() : maskColors[0].color();
}

Color Jersey::secondColor() {
  if (isUserData) return GetDiffuseColor(mainTexture());
  // A kit with one colour uses it for both, and a kit with none gets white from firstColor.
  return maskColors.size() < 2 ? firstColor() : maskColors[1].color();
}

Color Jersey::GetDiffuseColor(const TextureRef& texture) {
  constexpr int left = 180, bottom = 390, side = 10;
  // The sampled square needs a texture of at least 190 by 400, with four values per pixel in its
  // buffer. Casting the width first makes the whole product size_t instead of int.
  if (!texture || texture->width() < left + side || texture->height() < bottom + side ||
      texture->pixels().size() != static_cast<std::size_t>(texture->width()) * texture->height() * 4) {
    return Color::White();
  }
  float r = 0, g = 0, b = 0;
  for (int y = bottom; y < bottom + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      Color c = texture->GetPixel(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  }
  constexpr float count = side * side;
  return {r / count, g / count, b / count, 1};
}

// Files may hold arrays of different lengths: both take the longer length, the new slots
// from the other array.
void Jersey::SaveMaskColors() {
  // Growing colors first gives the copy room. With two entries in colors and four in maskColors,
  // colors grows to four and all are overwritten; a longer colors keeps its extra entries.
  if (colors.size() < maskColors.size()) colors.resize(maskColors.size());
  std::copy(maskColors.begin(), maskColors.end(), colors.begin());
}

void Jersey::ResetMaskColors() {
  if (maskColors.size() < colors.size()) maskColors.resize(colors.size());
  std::copy(colors.begin(), colors.end(), maskColors.begin());
}

void Jersey::ResetTextures() {
  _mainTexture.reset();
  _maskTexture.reset();
}

void Jersey::SetMask(const TextureRef& texture) {
  // The name follows the texture, so after ResetTextures maskTexture asks the source for this mask
  // by name. Null clears both.
  _maskTexture = texture;
  maskName = texture ? texture->name : std::string();
}

void Jersey::ApplyToMaterial(platform::Material& mat) {
  // mainTexture goes first because it may run Initialize, which sets the isUserData flag that
  // maskTexture reads.
  mat.SetTexture("_MainTex", mainTexture());
  mat.SetTexture("_MaskTex", maskTexture());
  // Index 0 goes to _Color1 and index 3 to _Color4. Further colours are ignored, and with fewer
  // the remaining properties are not touched.
  std::size_t slots = std::min<std::size_t>(maskColors.size(), colorSlots);
  for (std::size_t i = 0; i < slots; ++i) mat.SetColor("_Color" + std::to_string(i + 1), maskColors[i].color());
}

void Jersey::ApplyToImage(platform::RawImage& image, platform::Material& material) {
  image.texture = mainTexture();
  ApplyToMaterial(material);
}

Ref<Jersey> Jersey::GetFarJersey(Jersey& jersey, const List<Ref<Jersey>>& jerseys) {
  Ref<Jersey> best;
  float bestDistance = std::numeric_limits<float>::lowest();
  Color from = jersey.firstColor();
  for (const Ref<Jersey>& kit : jerseys) {
    if (!kit) continue;
    // A NaN distance loses the comparison below, so taking the first kit here means the result is
    // null only when the list holds no kit.
    if (!best) best = kit;
    float d = ColorX::Distance(from, kit->firstColor());
    if (d > bestDistance) {
      bestDistance = d;
      best = kit;
    }
  }
  return best;
}

std::shared_ptr<platform::Material> Jersey::GetNearJerseyMat(Color color,
                                                            const std::vector<std::shared_ptr<platform::Material>>& mats) {
  std::shared_ptr<platform::Material> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& mat : mats) {
    if (!mat) continue;
    if (!best) best = mat;
    // ApplyToMaterial writes the first colour in use to this same property, so the two names have
    // to stay equal.
    float d = ColorX::Distance(color, mat->properties().GetColor("_Color1"));
    if (d < bestDistance) {
      bestDistance = d;
      best = mat;
    }
  }
  return best;
}
