#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/KitSource.h"
#include "data/TeamType.h"
#include "data/players/Photo.h"
#include "footballers/PlayerRenderer.h"
#include "foundation/Ref.h"
#include "foundation/color/ColorX.h"
#include "platform/Component.h"
#include "platform/HumanBone.h"
#include "platform/Math.h"

class Jersey;
class ModelPlayer;
class PlayerBehaviour;
class PlayerData;

namespace platform {
class Material;
class Sprite;
class Texture;
}  // namespace platform

// The one persistent holder of what player models are made of (templates, materials,
// textures, colours and body proportions) and of the functions that assemble a footballer, the
// menu model and the officials' heads from a player's record. The assembly functions are
// static and work on PlayerLoader::current; indexes read from records that fall outside the
// authored lists take the nearest entry. It is the kit records' source of masks and textures.
class PlayerLoader : public platform::Component, public KitSource {
 public:
  using TextureRef = std::shared_ptr<platform::Texture>;
  using MaterialRef = std::shared_ptr<platform::Material>;
  using SpriteRef = std::shared_ptr<platform::Sprite>;

  static PlayerLoader* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }
  // Hair styles of a head model: "h1" to "h15"; style 0 is bald.
  static constexpr int hairStyleCount = 15;
  // The render layer "Model": what the menu models' viewer camera draws.
  static constexpr int modelLayer = 12;

  bool lodActive = true;   // the two lower-detail bodies; without, they are destroyed on creation
  bool cullActive = true;  // visibility culling of footballers
  std::string head1Pref;   // head templates for skin tones 0-1 and 2 and above
  std::string head2Pref;
  std::string modelPref;  // the menu model and the match footballer
  std::string playerPref;
  int bodyHeight = 180;  // cm at which the body has scale 1
  float minHeadSize = 1;  // head world scale below 175 cm, and from 175 cm
  float maxHeadSize = 1;
  float neckLength = 1;  // bone scale factors of every footballer
  float upperArmLength = 1;
  float lowerArmLength = 1;
  float spineLength = 1;
  float footLength = 1;
  std::vector<MaterialRef> skinMats;  // by the record's skin
  std::vector<MaterialRef> headMats;  // by skin
  std::vector<MaterialRef> hairMats;  // by hair (colour)
  std::vector<SpriteRef> headImages;  // portrait parts by skin, head (style) and hair
  std::vector<SpriteRef> hairImages;
  std::vector<platform::Color> hairColors;
  std::vector<ColorX> bootsColors;      // the default boots colours
  std::vector<MaterialRef> armbandMats;  // captain's armband in red, yellow and blue
  MaterialRef nullMat;                   // empty, for hidden logo and number slots
  MaterialRef kvzMat;                    // the kit logo of each edition
  MaterialRef qdnMat;
  TextureRef clearTexture;       // fully transparent
  TextureRef clothTexture;       // sleeves and gloves
  TextureRef mainJerseyTexture;  // the default kit texture
  std::vector<TextureRef> jerseys;          // club kit masks; the first is the default mask
  std::vector<TextureRef> nationalJerseys;  // national kit masks
  std::vector<TextureRef> gkJerseys;        // goalkeeper kit masks
  std::vector<TextureRef> numbers;  // from the resource folder "Numbers"; entry i shows number i + 1
  std::string refereePref;
  std::vector<MaterialRef> refereeKits;

  // Kit masks and boots. The first club mask of that name, or null.
  TextureRef GetJerseyMask(const std::string& name) const override;
  // A uniform pick among the national masks for National, else the club masks, leaving out
  // those of excluding; null when none is left.
  TextureRef GetRandomJerseyMask(TeamType teamType, const std::vector<TextureRef>& excluding = {}) const override;
  TextureRef GetRandomGkJerseyMask(const std::vector<TextureRef>& excluding = {}) const override;
  // A uniform pick among bootsColors (white when there are none).
  ColorX GetRandomBootsColor() const override;
  TextureRef GetDefaultJerseyMask() const override { return jerseys.empty() ? nullptr : jerseys[0]; }
  TextureRef GetMainJerseyTexture() const override { return mainJerseyTexture; }
  TextureRef GetClearTexture() const override { return clearTexture; }

  // New footballers and menu models from their templates; T is the component the template's
  // footballer carries. Null (logged) without a loader or template.
  template <class T = PlayerBehaviour>
  static T* CreatePlayer() {
    platform::SceneObject* o = Instantiate(current ? current->playerPref : std::string());
    return o ? o->GetComponent<T>() : nullptr;
  }
  static ModelPlayer* CreateModel();
  static Photo CreatePhoto(const PlayerData& data);

  // Heads. The footballer's or model's head on his head bone (also kept as headRenderer and
  // hairRenderer); an official's, without eyelids or their animation. Null when it cannot be
  // built.
  static platform::SceneObject* CreateHead(PlayerBehaviour& player);
  static platform::SceneObject* CreateHead(int skinId, int headId, int hairId, platform::Transform& headBone);
  // The head's own renderer, not the hair's or the eyelids'.
  static PlayerRenderer FindHeadRenderer(platform::SceneObject& head);

  static void CustomizePlayer(PlayerBehaviour& player);
  static void CustomizeModel(ModelPlayer& model);

  // Body proportions.
  static void ApplyBodyHeight(PlayerBehaviour& player);
  static void ApplyBoneLengths(PlayerBehaviour& player);
  static void ApplyHeadSize(PlayerBehaviour& player);
  // The bone's local x scale, the y scale for the feet.
  static void SetBoneLength(PlayerBehaviour& player, platform::HumanBone bone, float length);
  static platform::Vector3 GetBodyScale(int height);
  static float GetHeadSize(int height);

  // The sleeves, gloves, boots, wristbands, socks and keeper gloves of the kit he wears.
  static void ApplyAccessories(PlayerBehaviour& player);
  static void ApplyAccessories(PlayerBehaviour& player, Jersey& jersey);

  // The armband of the colour farthest from the kit's; null without armbands.
  static MaterialRef GetArmbandMat(platform::Color jerseyColor);
  static MaterialRef GetKitLogoMat();
  // The number's texture, clamped to the textures there are; the clear texture without any.
  static TextureRef GetSquadNumTexture(int squadNum);
  // The kit drawn into mat; a user kit image or mask that cannot be found gives the default kit.
  static void ApplyKit(Jersey& jersey, platform::Material& mat);

  // Authored: the fields above by name. Templates are template names; textures and sprites
  // content paths (a mask is named after its file: "kits/stripes.png" is "stripes"); colours hex
  // texts; materials objects { "name", "shader", "color", "texture", "textures": { "_MaskTex":
  // path }, "colors": { "_Color1": hex }, "floats": { ... } }.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static platform::SceneObject* Instantiate(const std::string& templateName, platform::Transform* parent = nullptr);
  static platform::SceneObject* BuildHead(int skinId, int headId, int hairId, platform::Transform& headBone,
                                          bool forModel, PlayerRenderer* hair);
  static void DressBody(PlayerBehaviour& player, Jersey& jersey);
  static void DressBody2D(PlayerBehaviour& player, platform::Color kitColor);
  void ReadLooks(const platform::ContentReader& r);
  void ReadMaterials(const platform::ContentReader& r);
};
