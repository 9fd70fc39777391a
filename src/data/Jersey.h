#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JerseyType.h"
#include "foundation/Ref.h"
#include "foundation/color/ColorX.h"
#include "platform/Math.h"

template <class T>
class RecordSchema;
class TeamData;

namespace platform {
class Material;
class RawImage;
class Texture;
}  // namespace platform

// A kit: a mask tinted with colours, or a user kit image in its place. The colour arrays are
// saved as arrays, always of the same length.
class Jersey {
 public:
  using TextureRef = std::shared_ptr<platform::Texture>;

  std::int32_t teamId = 0;
  std::int32_t id = 0;  // 1 home, 2 away, 3 the user team's extra kit
  JerseyType type{};
  bool isUserData = false;  // a user kit image replaces the mask
  bool showLogos = false;
  bool showFrontNum = false;
  std::string maskName;
  ColorX numColor;
  std::vector<ColorX> colors;      // committed
  std::vector<ColorX> maskColors;  // in use, possibly being edited

  // Not saved: the user kit image or the default kit texture, and the mask.
  TextureRef _mainTexture;
  TextureRef _maskTexture;

  static void Describe(RecordSchema<Jersey>& schema);

  // A kit of team on that mask; colours whose red, green and blue are all below 0.1 become
  // (0.1, 0.1, 0.1), so that the mask still shows.
  static Ref<Jersey> Create(const TeamData& team, std::int32_t id, JerseyType type, const std::string& maskName,
                            const std::vector<platform::Color>& maskColors);
  // Looks for the user kit image again: with one, isUserData and the image; without, the
  // default kit texture.
  void Initialize();

  TextureRef mainTexture();
  // Null for a user kit image or a mask the loader does not know.
  TextureRef maskTexture();
  // The user kit image's name in the Kits folder: "kit_7_2_1.png".
  std::string GetFileName() const;
  // "GK 1" or "Jersey 1".
  std::string GetName() const;
  bool isGk() const { return type == JerseyType::Goalkeeper; }
  bool isPlayer() const { return type == JerseyType::Player; }
  // The first two colours in use; for a user kit image both are the image's mean colour.
  platform::Color firstColor();
  platform::Color secondColor();
  // The mean of the 10 × 10 pixels from (180, 390), opaque; white when they cannot be read.
  static platform::Color GetDiffuseColor(const TextureRef& texture);

  void SaveMaskColors();   // commit the edit
  void ResetMaskColors();  // undo it
  void ResetTextures();
  void SetMask(const TextureRef& texture);

  // "_MainTex", "_MaskTex" and "_Color1" to "_Color4".
  void ApplyToMaterial(platform::Material& mat);
  // The raw image shows the kit; material is the one it is drawn with.
  void ApplyToImage(platform::RawImage& image, platform::Material& material);

  // The kit of jerseys whose first colour is farthest from jersey's; the earlier on ties;
  // null for an empty list.
  static Ref<Jersey> GetFarJersey(Jersey& jersey, const List<Ref<Jersey>>& jerseys);
  // The material whose "_Color1" is nearest to color; the earlier on ties; null for none.
  static std::shared_ptr<platform::Material> GetNearJerseyMat(platform::Color color,
                                                              const std::vector<std::shared_ptr<platform::Material>>& mats);

  static constexpr int colorSlots = 4;
};
