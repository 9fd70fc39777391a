/*
 * Checks how PlayerLoader turns a footballer's record and kit into a dressed body and a portrait,
 * and how it reads its own settings from JSON. The tests call its static methods, which work from
 * the lists and sizes in the fixture's loader, so a test changes those fields first and then looks
 * at the result. Much of the input is out of range, unknown or absent, and the expected answer is
 * then the nearest entry, a default, or the slot left as it was. Expected materials and textures
 * are compared by pointer with the loader's own entries.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "footballers/FootballerFixture.h"
#include "footballers/PMat.h"
#include "footballers/PartFinder.h"
#include "platform/Animator.h"
#include "platform/ContentReader.h"
#include "platform/Sprite.h"

using namespace platform;

namespace {

class PlayerLoaderTest : public FootballerFixture {};

TEST_F(PlayerLoaderTest, BodyScaleGrowsHalfAsWideAsTallAboveTheBodyHeight) {
  // The height ratio goes to y in full; above 1, only half of the excess goes to x and z. For 198
  // cm the ratio is 198 / 180 = 1.1, so y is 1.1 and the width 1.05. At or below 1 the scale is
  // uniform, as with 171 / 180 = 0.95.
  struct Case {
    int height;
    Vector3 scale;
  } cases[] = {{198, {1.05f, 1.1f, 1.05f}}, {171, {0.95f, 0.95f, 0.95f}}, {180, {1, 1, 1}}, {216, {1.1f, 1.2f, 1.1f}}};
  for (const Case& c : cases) {
    Vector3 s = PlayerLoader::GetBodyScale(c.height);
    EXPECT_NEAR(s.x, c.scale.x, 1e-5f) << c.height;
    EXPECT_NEAR(s.y, c.scale.y, 1e-5f) << c.height;
    EXPECT_NEAR(s.z, c.scale.z, 1e-5f) << c.height;
  }
  // Head size is a step and not a ramp: 174 cm still gets the smallest head and 175 cm already the
  // largest.
  EXPECT_FLOAT_EQ(PlayerLoader::GetHeadSize(174), loader->minHeadSize);
  EXPECT_FLOAT_EQ(PlayerLoader::GetHeadSize(175), loader->maxHeadSize);
  // A body height of zero would divide by zero: the usual 180 cm stands in.
  loader->bodyHeight = 0;
  EXPECT_NEAR(PlayerLoader::GetBodyScale(198).y, 1.1f, 1e-5f);
}

TEST_F(PlayerLoaderTest, BoneLengthsScaleTheBonesAlongThemselves) {
  // The fourth value of the record is the height and the fifth the squad number.
  TestFootballer* p = MakeFootballer(Record(0, 1, 0, 150, 3), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->transform().localScale().y, 160.0f / 180.0f, 1e-5f) << "150 cm is scaled as 160 cm";
  // These bones run along their local x axis, so the length goes into x alone. The foot is the
  // exception: its length goes into y and x stays 1.
  EXPECT_FLOAT_EQ(p->GetBone(HumanBone::Neck)->localScale().x, loader->neckLength);
  EXPECT_FLOAT_EQ(p->GetBone(HumanBone::LeftUpperArm)->localScale().x, loader->upperArmLength);
  EXPECT_FLOAT_EQ(p->GetBone(HumanBone::RightLowerArm)->localScale().x, loader->lowerArmLength);
  EXPECT_FLOAT_EQ(p->GetBone(HumanBone::Spine)->localScale().x, loader->spineLength);
  Vector3 foot = p->GetBone(HumanBone::LeftFoot)->localScale();
  EXPECT_FLOAT_EQ(foot.y, loader->footLength);
  EXPECT_FLOAT_EQ(foot.x, 1);
  // The animator holds them whatever its clips do.
  p->animator->Play("ReadyHome");
  // TestFigure's ReadyHome clip turns the left upper arm, the same bone whose length is read after
  // these frames.
  engine.Frames(3);
  EXPECT_FLOAT_EQ(p->GetBone(HumanBone::LeftUpperArm)->localScale().x, loader->upperArmLength);
}

TEST_F(PlayerLoaderTest, TheArmbandIsTheColourFarthestFromTheKit) {
  // Four of the five kits lead to entry 2; the blue one is the case that shows the choice depends
  // on the kit's colour.
  struct Case {
    const char* kit;
    int armband;
  } cases[] = {{"FFFFFF", 2}, {"FF0000", 2}, {"FFEB04", 2}, {"000000", 2}, {"0000FF", 1}};
  for (const Case& c : cases) EXPECT_EQ(PlayerLoader::GetArmbandMat(Hex(c.kit)), loader->armbandMats[c.armband]) << c.kit;
}

TEST_F(PlayerLoaderTest, SquadNumbersClampToTheTexturesThereAre) {
  // The cases below take entry 9 as the last one, so they hold for a list of ten textures.
  ASSERT_EQ(loader->numbers.size(), static_cast<size_t>(kNumbers));
  // Number texture i shows i + 1: its red channel is the number in our test files.
  EXPECT_NEAR(loader->numbers[6]->GetPixel(0, 0).r * 255, 7, 0.5f);
  // A squad number n uses entry n - 1, so 7 gives entry 6. Zero and negative numbers stop at entry
  // 0, while 11 and 250 stop at entry 9.
  struct Case {
    int squadNum, entry;
  } cases[] = {{1, 0}, {0, 0}, {-5, 0}, {7, 6}, {10, 9}, {11, 9}, {250, 9}};
  for (const Case& c : cases) EXPECT_EQ(PlayerLoader::GetSquadNumTexture(c.squadNum), loader->numbers[static_cast<size_t>(c.entry)]) << c.squadNum;
  // An empty list has no nearest entry, so the clear texture is returned instead.
  loader->numbers.clear();
  EXPECT_EQ(PlayerLoader::GetSquadNumTexture(7), loader->clearTexture);
}

TEST_F(PlayerLoaderTest, TheKitLogoIsTheEditions) {
  App::Initialize(AppType::QDN, false, false);
  EXPECT_EQ(PlayerLoader::GetKitLogoMat(), loader->qdnMat);
  // The same loader must now answer differently, so the logo has to be chosen at the time of the
  // call and not kept from the first edition.
  App::Initialize(AppType::KVZ, false, false);
  EXPECT_EQ(PlayerLoader::GetKitLogoMat(), loader->kvzMat);
}

// Looks read from a record outside what the models have take the nearest they have; bad
// indexes never reach a list.
TEST_F(PlayerLoaderTest, RecordIndexesOutsideTheListsTakeTheNearestEntry) {
  // The first three numbers go into the record, the last three are the list entries expected. The
  // record's skin value picks the head model, the skin material and the head material; its head
  // value picks the hair style; its hair value picks the hair material. Skin 7 is clamped to 2 and
  // so takes head2, while skin values 0 and 1 take head1.
  struct Case {
    const char* what;
    int skin, head, hair, squadNum;
    const char* headModel;
    int skinMat, hairStyle, hairMat, number;  // hairStyle 0: bald
  } cases[] = {{"in range", 1, 4, 1, 5, "head1", 1, 4, 1, 4},
               {"skin too high", 7, 4, 1, 5, "head2", 2, 4, 1, 4},
               {"skin negative", -4, 4, 1, 5, "head1", 0, 4, 1, 4},
               {"hair style too high", 0, 40, 1, 5, "head1", 0, 15, 1, 4},
               {"hair style negative", 0, -3, 1, 5, "head1", 0, 0, 0, 4},
               {"hair colour too high", 0, 2, 9, 5, "head1", 0, 2, 2, 4},
               {"hair colour negative", 0, 2, -1, 5, "head1", 0, 2, 0, 4},
               {"number zero", 0, 2, 0, 0, "head1", 0, 2, 0, 0},
               {"number too high", 0, 2, 0, 99, "head1", 0, 2, 0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFootballer* p = MakeFootballer(Record(c.skin, c.head, c.hair, 180, c.squadNum),
                                       Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
    ASSERT_TRUE(p);
    engine.Frames(1);
    SceneObject* head = HeadOn(*p);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name(), c.headModel);
    EXPECT_EQ(p->bodyRenderer.sharedMaterial(PMat::skin), loader->skinMats[static_cast<size_t>(c.skinMat)]);
    // The head material follows the same clamped skin value as the body, so face and body match: 7
    // gives entry 2 and -4 gives entry 0.
    EXPECT_EQ(p->headRenderer.sharedMaterial(), loader->headMats[static_cast<size_t>(std::clamp(c.skin, 0, 2))]);
    // A bald head has no hair renderer at all, so the name and material can be checked only for
    // styles from 1 up. A head value of -3 ends here as style 0.
    if (c.hairStyle == 0) {
      EXPECT_FALSE(p->hairRenderer);
    } else {
      ASSERT_TRUE(p->hairRenderer);
      EXPECT_EQ(p->hairRenderer.object()->name(), "h" + std::to_string(c.hairStyle));
      EXPECT_EQ(p->hairRenderer.sharedMaterial(), loader->hairMats[static_cast<size_t>(c.hairMat)]);
    }
    EXPECT_EQ(p->bodyRenderer.sharedMaterial(PMat::num)->mainTexture(), loader->numbers[static_cast<size_t>(c.number)]);
  }
}

TEST_F(PlayerLoaderTest, PortraitPartsClampToo) {
  // Skin 9 ends at face picture 2, head 7 at hair picture 1 and hair colour -2 at colour 0.
  auto record = Record(9, 7, -2, 180, 1);
  Photo photo = PlayerLoader::CreatePhoto(*record);
  EXPECT_EQ(photo.head, loader->headImages[2]);
  EXPECT_EQ(photo.hair, loader->hairImages[1]);
  ExpectColor(photo.hairColor, loader->hairColors[0], "hair colour");
  // Without any colours there is no entry to clamp to, and white is the answer.
  loader->hairColors.clear();
  ExpectColor(PlayerLoader::CreatePhoto(*record).hairColor, Color::White(), "no colours");
}

// Records reach the loader through the maker it registers when it is created.
TEST_F(PlayerLoaderTest, ARecordsPortraitIsTheLoadersParts) {
  auto record = Record(1, 1, 1, 180, 1);
  Photo photo = record->photo();
  EXPECT_EQ(photo.head, loader->headImages[1]);
  EXPECT_EQ(photo.hair, loader->hairImages[1]);
  ExpectColor(photo.hairColor, loader->hairColors[1], "hair colour");
}

// A kit the loader cannot show as named still dresses the body: the default kit texture, the
// mask found among any of the lists, else the default mask.
TEST_F(PlayerLoaderTest, MissingKitTexturesAndMasksGiveTheDefaultKit) {
  struct Case {
    const char* what;
    const char* mask;
    JerseyType type;
    const char* shownMask;
  } cases[] = {{"club mask", "stripes", JerseyType::Player, "stripes"},
               {"unknown mask", "zigzag", JerseyType::Player, "plain"},
               {"no mask name", "", JerseyType::Player, "plain"},
               {"keeper mask", "gk_plain", JerseyType::Goalkeeper, "gk_plain"},
               {"national mask", "national_plain", JerseyType::Player, "national_plain"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto kit = Kit(1, c.type, c.mask, Hex("1E6FE5"), Color::White());
    // Both sources of a main texture are taken away, the kit's own and the loader's default, so
    // the mask, colour and shader must be set without one.
    kit->_mainTexture = nullptr;
    loader->mainJerseyTexture = nullptr;
    Material mat;
    PlayerLoader::ApplyKit(*kit, mat);
    auto mask = mat.properties().GetTexture("_MaskTex");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->name, c.shownMask);
    ExpectColor(mat.properties().GetColor("_Color1"), Hex("1E6FE5"), "first colour");
    EXPECT_EQ(mat.shader(), Shader::Find("Kit"));
    // The default texture is put back after each case because the footballer dressed after the
    // loop is expected to wear it.
    loader->mainJerseyTexture = Plain(Color::White(), "kit_default");
  }
  // A footballer without kit or team material wears the default kit on his own material.
  TestFootballer* p = PlayerLoader::CreatePlayer<TestFootballer>();
  ASSERT_TRUE(p);
  // The record must be set before CustomizePlayer, which builds nothing for a footballer without
  // one.
  p->SetData(Record(0, 1, 0, 180, 2));
  PlayerLoader::CustomizePlayer(*p);
  auto kit = p->bodyRenderer.sharedMaterial(PMat::kit);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->mainTexture(), loader->mainJerseyTexture);
  // With no kit to name a mask, the first entry of jerseys serves as the default mask.
  EXPECT_EQ(kit->properties().GetTexture("_MaskTex"), loader->jerseys[0]);
  // No team means no logo, and the slot gets the null material in place of the one it came with.
  EXPECT_EQ(p->bodyRenderer.sharedMaterial(PMat::teamLogo), loader->nullMat);
}

TEST_F(PlayerLoaderTest, MissingListsAndRecordsDoNoHarm) {
  // The lists are emptied before the footballer is made, because they are read while he is being
  // dressed.
  loader->armbandMats.clear();
  loader->skinMats.clear();
  loader->hairMats.clear();
  auto record = Record(1, 3, 1, 180, 5, true);
  TestFootballer* p = MakeFootballer(record, Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(p);
  // The lookup answers null for an empty list. That null must not be assigned to a renderer, which
  // the next two checks confirm.
  EXPECT_EQ(PlayerLoader::GetArmbandMat(Color::White()), nullptr);
  EXPECT_TRUE(p->armband.sharedMaterial()) << "the armband keeps its own material";
  EXPECT_TRUE(p->bodyRenderer.sharedMaterial(PMat::skin)) << "the skin slot keeps its own material";
  TestFootballer* nobody = PlayerLoader::CreatePlayer<TestFootballer>();
  ASSERT_TRUE(nobody);
  PlayerLoader::CustomizePlayer(*nobody);  // no record: logged, nothing built
  EXPECT_FALSE(nobody->isCustomized);
  EXPECT_FALSE(nobody->headRenderer);
}

TEST_F(PlayerLoaderTest, ContentFieldsAreRead) {
  // Good values stand next to bad ones on purpose: a string that is no colour, a shader that does
  // not exist and text where a list belongs. Reading must go on past each of them. Some fields,
  // such as upperArmLength, are left out to show their defaults.
  Json fields = Json::parse(R"({
    "lodActive": false, "cullActive": false, "head1Pref": "h1", "head2Pref": "h2", "modelPref": "m",
    "playerPref": "p", "refereePref": "r", "bodyHeight": 182, "minHeadSize": 0.9, "maxHeadSize": 1.1,
    "neckLength": 1.2, "footLength": 0.9,
    "clothTexture": "textures/cloth.png", "jerseys": ["textures/kits/plain.png", "textures/kits/stripes.png"],
    "hairColors": ["1B1512", "not a colour"],
    "headImages": ["textures/face.png"],
    "skinMats": [ { "name": "skin0", "color": "F1C9A5", "texture": "textures/face.png" },
                  { "shader": "NoSuchShader" },
                  { "name": "kit", "shader": "Kit", "textures": { "_MaskTex": "textures/kits/plain.png" },
                    "colors": { "_Color1": "CC0000" }, "floats": { "_Gloss": 0.5 } } ],
    "nullMat": { "name": "null", "color": [0, 0, 0, 0] },
    "armbandMats": "not a list"
  })");
  // One white picture serves for all the texture files. They have to be in the content store
  // before Read runs, since Read loads them.
  auto png = Plain(Color::White(), "")->EncodeToPNG();
  for (const char* f : {"textures/cloth.png", "textures/kits/plain.png", "textures/kits/stripes.png", "textures/face.png"})
    engine.content.Write(f, std::string(png.begin(), png.end()));
  SceneObject& owner = engine->CreateObject("content");
  std::vector<SceneObject*> tops;
  ContentReader r(fields, owner, tops);
  // A separate loader, so that fields absent from the JSON show their built-in defaults and not
  // what the fixture put into its own.
  PlayerLoader read;
  // Only the reading is captured, so the log searched at the end holds nothing from the setup
  // before it.
  testing::internal::CaptureStderr();
  read.Read(r);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(read.lodActive);
  EXPECT_FALSE(read.cullActive);
  EXPECT_EQ(read.head2Pref, "h2");
  EXPECT_EQ(read.refereePref, "r");
  EXPECT_EQ(read.bodyHeight, 182);
  EXPECT_FLOAT_EQ(read.maxHeadSize, 1.1f);
  EXPECT_FLOAT_EQ(read.neckLength, 1.2f);
  EXPECT_FLOAT_EQ(read.upperArmLength, 1) << "fields not written keep their defaults";
  ASSERT_TRUE(read.clothTexture);
  ASSERT_EQ(read.jerseys.size(), 2u);
  // A texture is named after its file without folder or extension: textures/kits/stripes.png
  // becomes stripes.
  EXPECT_EQ(read.jerseys[1]->name, "stripes");
  // The unreadable second colour still takes up an entry, so the list keeps its length of 2.
  ASSERT_EQ(read.hairColors.size(), 2u);
  ExpectColor(read.hairColors[0], Hex("1B1512"), "hair colour");
  ASSERT_EQ(read.headImages.size(), 1u);
  EXPECT_TRUE(read.headImages[0]);
  // Records point into these lists by position. If the unreadable material were dropped, the kit
  // material would slide from entry 2 to entry 1 and later indexes would pick the wrong look.
  ASSERT_EQ(read.skinMats.size(), 3u) << "an unreadable material keeps its place";
  EXPECT_EQ(read.skinMats[0]->name, "skin0");
  ExpectColor(read.skinMats[0]->color(), Hex("F1C9A5"), "skin colour");
  EXPECT_TRUE(read.skinMats[0]->mainTexture());
  EXPECT_EQ(read.skinMats[1], nullptr);
  EXPECT_EQ(read.skinMats[2]->shader(), Shader::Find("Kit"));
  EXPECT_TRUE(read.skinMats[2]->properties().GetTexture("_MaskTex"));
  ExpectColor(read.skinMats[2]->properties().GetColor("_Color1"), Hex("CC0000"), "mask colour");
  EXPECT_FLOAT_EQ(read.skinMats[2]->properties().GetFloat("_Gloss"), 0.5f);
  // Colours may also be written as a list of four numbers, as nullMat does, not only as a hex
  // string.
  ExpectColor(read.nullMat->color(), Color::Clear(), "null material");
  // A value of the wrong kind leaves the list empty, and the log names the field.
  EXPECT_TRUE(read.armbandMats.empty());
  EXPECT_NE(log.find("NoSuchShader"), std::string::npos) << log;
  EXPECT_NE(log.find("hairColors"), std::string::npos) << log;
  EXPECT_NE(log.find("armbandMats"), std::string::npos) << log;
}

}  // namespace
