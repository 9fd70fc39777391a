/*
 * Builds footballers, menu models and an official's head, then checks what ended up on them: the
 * material in each slot, the parts that show, their parent bones and their scale. A test usually
 * fills a player record and a kit, passes both to MakeFootballer and compares the renderers with
 * the materials held by the loader. Many comparisons are by material identity, which tells a
 * shared material from a player's own copy. Tests that change the kit or the record afterwards
 * call PlayerLoader::CustomizePlayer again, as the change shows only after that. Frames are run
 * where an object has to be gone before it is looked for.
 */
#include <gtest/gtest.h>

#include "footballers/FootballerFixture.h"
#include "footballers/PMat.h"
#include "footballers/PMat2.h"
#include "footballers/PMat3.h"
#include "footballers/PartFinder.h"
#include "footballers/TextLabel.h"
#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"

using namespace platform;

namespace {

class AssemblyTest : public FootballerFixture {
 protected:
  // Counts the hair styles h1 to h15 still found under the head. One means that only the chosen
  // style was kept, zero means a bald head.
  static int HairCount(SceneObject& head) {
    int n = 0;
    // The comparison gives a bool, which adds 1 for each style found.
    for (int i = 1; i <= 15; ++i) n += PartFinder::Find(head, "h" + std::to_string(i)) != nullptr;
    return n;
  }
  static Vector3 Scale(const Transform& t) { return t.localScale(); }
};

// Two footballers of different looks, heights and kits: each gets his own head and hair, his
// body scale, his team's kit and skin materials, his number and, for the captain, the armband.
TEST_F(AssemblyTest, TwoFootballersGetTheirOwnLooksSizesKitsAndNumbers) {
  // The values are skin, hair style, hair colour, height, shirt number and captaincy, as the
  // checks below show: skin 0, style h3, colour 1, height 198, number 7, captain. Style 0, in the
  // keeper's record, means no hair.
  auto captain = Record(0, 3, 1, 198, 7, true);
  auto keeper = Record(2, 0, 2, 171, 1, false, MainPos::GK);
  TestFootballer* a = MakeFootballer(captain, Kit(1, JerseyType::Player, "stripes", Hex("CC0000"), Color::White()));
  // The two flags that end the kit turn its logos off and its front number on. The other kit
  // leaves them at their defaults, which do the opposite, so both settings are covered by one
  // test.
  TestFootballer* b = MakeFootballer(keeper, Kit(1, JerseyType::Goalkeeper, "gk_plain", Hex("22AA22"), Color::Black(), false, true), true);
  ASSERT_TRUE(a && b);

  SceneObject* headA = HeadOn(*a);
  SceneObject* headB = HeadOn(*b);
  ASSERT_TRUE(headA && headB);
  EXPECT_EQ(headA->name(), "head1");  // skin 0: the light head
  EXPECT_EQ(headB->name(), "head2");  // skin 2: the dark head
  EXPECT_EQ(HairCount(*headA), 1);
  ASSERT_TRUE(a->hairRenderer);
  EXPECT_EQ(a->hairRenderer.object()->name(), "h3");
  // The hair colour from the record is used directly as the index into the loader's hair
  // materials, unlike the shirt number further down, which is shifted by one.
  EXPECT_EQ(a->hairRenderer.sharedMaterial(), loader->hairMats[1]);
  EXPECT_EQ(HairCount(*headB), 0);  // bald
  EXPECT_FALSE(b->hairRenderer);
  EXPECT_EQ(a->headRenderer.sharedMaterial(), loader->headMats[0]);
  EXPECT_EQ(b->headRenderer.sharedMaterial(), loader->headMats[2]);
  EXPECT_NE(headA->transform().parent(), nullptr);
  // The head must hang on the head bone itself, with the fixed local rotation, or it would not
  // follow the animated body properly.
  EXPECT_EQ(headA->transform().parent(), a->bones.head);
  EXPECT_LT(Rotations::Angle(headA->transform().localRotation(), ModelPlayer::_headRotation), 0.01f);

  Vector3 sa = Scale(a->transform()), sb = Scale(b->transform());
  // The tall body grows less in width than in height, 1.05 against 1.1, while the short one
  // shrinks by the same 0.95 in both.
  EXPECT_NEAR(sa.x, 1.05f, 1e-5f);
  EXPECT_NEAR(sa.y, 1.1f, 1e-5f);
  EXPECT_NEAR(sb.x, 0.95f, 1e-5f);
  EXPECT_NEAR(sb.y, 0.95f, 1e-5f);
  // World scale includes the body's own scale, so the head limits have to hold on the finished
  // figure: the tall player's head ends at the maximum and the short player's at the minimum.
  EXPECT_NEAR(a->headRenderer.transform()->lossyScale().x, loader->maxHeadSize, 1e-4f);
  EXPECT_NEAR(b->headRenderer.transform()->lossyScale().y, loader->minHeadSize, 1e-4f);

  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::kit), teamKit);
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::kit), teamGkKit);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::skin), loader->skinMats[0]);
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::skin), loader->skinMats[2]);
  // The number textures are counted from zero, so shirt 7 uses index 6 and shirt 1 uses index 0.
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::num)->mainTexture(), loader->numbers[6]);
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::num)->mainTexture(), loader->numbers[0]);
  ExpectColor(a->bodyRenderer.sharedMaterial(PMat::num)->color(), Hex("E6E6E6"), "number colour");
  // Each player needs his own number material because it carries his texture. With a shared one,
  // the player dressed last would put his number on the other.
  EXPECT_NE(a->bodyRenderer.sharedMaterial(PMat::num), b->bodyRenderer.sharedMaterial(PMat::num));
  // Front number only for the kit that shows it; logos only for the kit that shows them.
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::frontNum), loader->nullMat);
  // The front slot takes the very same material as the back number, so texture and colour cannot
  // differ between the two.
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::frontNum), b->bodyRenderer.sharedMaterial(PMat::num));
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::teamLogo), teamLogo);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::kitLogo), loader->kvzMat);
  // A slot that shows nothing still gets a material, the loader's nullMat, and is not left empty.
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::teamLogo), loader->nullMat);
  EXPECT_EQ(b->bodyRenderer.sharedMaterial(PMat::kitLogo), loader->nullMat);

  EXPECT_TRUE(Shown(a->armband));
  EXPECT_EQ(a->armband.sharedMaterial(), loader->armbandMats[2]);  // a red kit wears the blue armband
  EXPECT_FALSE(Shown(b->armband));
  EXPECT_FALSE(Shown(a->gkGloves));
  EXPECT_TRUE(Shown(b->gkGloves));
  ExpectColor(b->gkGloves.sharedMaterial()->color(), Hex("6D6D6D"), "default keeper gloves");
  ExpectColor(a->bodyRenderer.sharedMaterial(PMat::boots)->color(), Hex("E53A1E"), "boots");
}

// Dresses the same player twice. The second pass must leave the head, the scale and the reach
// setup alone and renew just the kit, its materials and the armband.
TEST_F(AssemblyTest, TheHeadAndBodySizesAreBuiltOnceAndTheKitEveryTime) {
  auto record = Record(1, 5, 0, 185, 9);
  TestFootballer* p = MakeFootballer(record, Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isCustomized);
  EXPECT_EQ(p->reachSetups, 1);
  // Head and scale are remembered before the second pass, so that the same object and the same
  // values can be demanded after it.
  SceneObject* head = HeadOn(*p);
  Vector3 scale = p->transform().localScale();

  auto away = Mat("awayKit", Hex("1E6FE5"));
  // Material and kit are separate fields, and both are replaced before the player is dressed
  // again, so that they describe the same shirt.
  p->jerseyMat = away;
  p->kit = Kit(2, JerseyType::Player, "plain", Hex("1E6FE5"), Color::White());
  // The player holds this same record, so the change reaches him without handing over the data
  // again.
  record->captain = true;
  PlayerLoader::CustomizePlayer(*p);
  engine.Frames(1);
  EXPECT_EQ(p->reachSetups, 1);
  EXPECT_EQ(HeadOn(*p), head);
  // A single child on the head bone proves that the second pass did not attach another head beside
  // the first.
  EXPECT_EQ(p->bones.head->object().children().size(), 1u);
  EXPECT_EQ(p->transform().localScale(), scale);
  EXPECT_EQ(p->bodyRenderer.sharedMaterial(PMat::kit), away);
  EXPECT_TRUE(Shown(p->armband));
  EXPECT_EQ(p->armband.sharedMaterial(), loader->armbandMats[1]);  // a blue kit wears the yellow one
}

// The lower-detail bodies wear the main body's material of each slot, by their own slot order.
TEST_F(AssemblyTest, LowerDetailBodiesFollowTheMainBodySlotBySlot) {
  TestFootballer* p = MakeFootballer(Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(p && p->body2Renderer && p->body3Renderer);
  // One row gives the index of the same slot in each of the three bodies. The bodies order their
  // materials differently, so an index from one must not be used on another.
  struct Slot {
    const char* name;
    int body, body2, body3;
  };
  // The eleven rows match the eleven materials expected on the main body, so no slot is left out.
  const Slot slots[] = {{"kit", PMat::kit, PMat2::kit, PMat3::kit},          {"legs", PMat::legs, PMat2::legs, PMat3::legs},
                        {"arms", PMat::arms, PMat2::arms, PMat3::arms},      {"hands", PMat::hands, PMat2::hands, PMat3::hands},
                        {"skin", PMat::skin, PMat2::skin, PMat3::skin},      {"boots", PMat::boots, PMat2::boots, PMat3::boots},
                        {"neck", PMat::neck, PMat2::neck, PMat3::neck},      {"num", PMat::num, PMat2::num, PMat3::num},
                        {"frontNum", PMat::frontNum, PMat2::frontNum, PMat3::frontNum},
                        {"teamLogo", PMat::teamLogo, PMat2::teamLogo, PMat3::teamLogo},
                        {"kitLogo", PMat::kitLogo, PMat2::kitLogo, PMat3::kitLogo}};
  for (const Slot& s : slots) {
    EXPECT_EQ(p->body2Renderer.sharedMaterial(s.body2), p->bodyRenderer.sharedMaterial(s.body)) << s.name;
    EXPECT_EQ(p->body3Renderer.sharedMaterial(s.body3), p->bodyRenderer.sharedMaterial(s.body)) << s.name;
  }
}

TEST_F(AssemblyTest, WithoutLevelsOfDetailTheLowerBodiesAreDestroyed) {
  // Has to be switched off before the player is made, since the lower bodies are dealt with while
  // he is being built.
  loader->lodActive = false;
  TestFootballer* p = MakeFootballer(Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(p);
  engine.Frames(1);
  // The renderer handle itself turns false once its object is gone, so code holding such a handle
  // can test it before use.
  EXPECT_FALSE(p->body2Renderer);
  EXPECT_EQ(PartFinder::Find(p->object(), "body2"), nullptr);
  EXPECT_EQ(PartFinder::Find(p->object(), "body3"), nullptr);
  EXPECT_TRUE(p->bodyRenderer);
}

// Body parts found by name, markers without their meshes, and who casts shadows.
TEST_F(AssemblyTest, InitializeFindsThePartsBonesAndMarkers) {
  // Made directly by the loader, without a record or a kit, so what is checked here comes from
  // creation alone and not from dressing him.
  TestFootballer* p = PlayerLoader::CreatePlayer<TestFootballer>();
  ASSERT_TRUE(p);
  engine.Frames(1);
  // The first entry names std::pair and so fixes the element type, which lets the others be plain
  // braces. Pointers are stored so that the loop reads the player's own members.
  for (auto [part, name] : {std::pair{&p->bodyRenderer, "body"}, {&p->body2Renderer, "body2"}, {&p->body3Renderer, "body3"},
                            {&p->shadowRenderer, "shadow"}, {&p->socks, "socks"}, {&p->gkGloves, "gkGloves"},
                            {&p->halfGloves, "halfGloves"}, {&p->armband, "armband"}, {&p->wristbandL, "wristband_L"},
                            {&p->wristbandR, "wristband_R"}, {&p->bodyRenderer2D, "body2D"}}) {
    ASSERT_TRUE(*part) << name;
    EXPECT_EQ(part->object()->name(), name);
  }
  // The main body has eleven slots. The top-down body has two, one for the kit colour and one for
  // the trim.
  EXPECT_EQ(p->bodyRenderer.materialCount(), 11);
  EXPECT_EQ(p->bodyRenderer2D.materialCount(), 2);
  // The wristband hangs on the lower arm, so it moves with the forearm and not with the whole
  // body.
  EXPECT_EQ(p->wristbandL.object()->parent()->name(), "LeftLowerArm");
  ASSERT_TRUE(p->bones.head && p->bones.spine && p->bones.leftHand && p->bones.rightFoot);
  EXPECT_EQ(p->bones.head->object().name(), "Head");
  EXPECT_EQ(p->bones.spine->object().name(), "Spine");
  // Hands and feet are represented by marker objects rather than by joints of the skeleton. The
  // loop below requires that these markers carry no mesh of their own.
  EXPECT_EQ(p->bones.leftHand->object().name(), "handPointL");
  EXPECT_EQ(p->bones.rightFoot->object().name(), "footPointR");
  for (Transform* point : {p->bones.leftHand, p->bones.rightHand, p->bones.leftFoot, p->bones.rightFoot})
    EXPECT_EQ(point->object().GetComponent<MeshRenderer>(), nullptr) << point->object().name();
  ASSERT_TRUE(p->nameText);
  EXPECT_EQ(p->nameText->object().parent()->name(), "Chest");
  EXPECT_TRUE(p->bodyRenderer.castShadows());
  EXPECT_FALSE(p->bodyRenderer.receiveShadows());
  // Only bodies cast shadows here. Accessories and the part named shadow neither cast nor receive
  // them.
  for (PlayerRenderer* item : {&p->shadowRenderer, &p->socks, &p->gkGloves, &p->armband, &p->wristbandR})
    EXPECT_FALSE(item->castShadows() || item->receiveShadows()) << item->object()->name();
  EXPECT_TRUE(p->body2Renderer.castShadows());
}

}  // namespace

namespace {

// Which accessories of the worn kit change the body: a case lists the items and what shows.
struct AccessoryCase {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<Ref<PlayerAccessory>> items;
  // A letter that is missing means a bare slot, so an empty text expects bare arms, neck, legs and
  // hands.
  const char* cloth;  // slots in cloth: a(rms), n(eck), l(egs), h(ands)
  bool halfGloves, wristL, wristR, socks;
};

// Builds on AssemblyTest so that each case starts with a fresh loader, team and engine.
class AccessoriesTest : public AssemblyTest, public ::testing::WithParamInterface<AccessoryCase> {};

const Color kItemColor{0.2f, 0.4f, 0.8f, 1};

// Shortens the case list: the item belongs to kit 1, the one worn in the test, and is active
// unless a case says otherwise.
Ref<PlayerAccessory> On(AccessoryType t, int kind, bool active = true, int kit = 1) {
  return FootballerFixture::Item(t, kit, kind, kItemColor, active);
}

TEST_P(AccessoriesTest, TheWornKitsItemsDressTheBody) {
  const AccessoryCase& c = GetParam();
  // Each case runs for a menu model and for a footballer, because they must show the same items
  // but treat bare slots differently.
  for (bool model : {false, true}) {
    SCOPED_TRACE(model ? "menu model" : "footballer");
    auto record = Record(1, 2, 0, 180, 5);
    // The items go into the record before the player is built, since dressing him reads them from
    // there.
    for (const auto& item : c.items) record->accessories.push_back(item);
    auto kit = Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White());
    PlayerBehaviour* p = nullptr;
    if (model) {
      ModelPlayer* m = MakeModel();
      ASSERT_TRUE(m);
      // A model is made first and given its record and kit afterwards, while MakeFootballer takes
      // both at once. From here on the two are checked through their common base.
      m->SetData(nullptr, record, kit);
      p = m;
    } else {
      p = MakeFootballer(record, kit);
    }
    ASSERT_TRUE(p);
    PlayerRenderer& body = p->bodyRenderer;
    auto skin = body.sharedMaterial(PMat::skin);
    for (auto [letter, slot] : {std::pair{'a', PMat::arms}, {'n', PMat::neck}, {'l', PMat::legs}, {'h', PMat::hands}}) {
      auto m = body.sharedMaterial(slot);
      ASSERT_TRUE(m);
      bool cloth = std::string(c.cloth).find(letter) != std::string::npos;
      if (cloth) {
        EXPECT_EQ(m->mainTexture(), loader->clothTexture) << letter;
        ExpectColor(m->color(), kItemColor, std::string(1, letter));
        // Cloth must never sit on the skin material itself, or colouring a sleeve would colour the
        // skin as well.
        EXPECT_NE(m, skin) << letter;
      } else if (model) {
        // A bare slot looks like skin on both. The model has a separate material with the skin's
        // texture, while the footballer reuses the skin material, so changing his bare arm would
        // change his skin slot too.
        EXPECT_EQ(m->mainTexture(), skin->mainTexture()) << letter;
        EXPECT_NE(m, skin) << "a model's bare slot is its own material: " << letter;
      } else {
        EXPECT_EQ(m, skin) << "a footballer's bare slot is the skin itself: " << letter;
      }
    }
    EXPECT_EQ(Shown(p->halfGloves), c.halfGloves);
    if (c.halfGloves) ExpectColor(p->halfGloves.sharedMaterial()->color(), kItemColor, "half gloves");
    EXPECT_EQ(Shown(p->wristbandL), c.wristL);
    EXPECT_EQ(Shown(p->wristbandR), c.wristR);
    if (c.wristR) ExpectColor(p->wristbandR.sharedMaterial()->color(), kItemColor, "wristband");
    EXPECT_EQ(Shown(p->socks), c.socks);
  }
}

// Sleeves cover more with each kind: 0 the arms, 1 also the neck, 2 also the legs. An item that is
// inactive or made for kit 2 changes nothing. Gloves of kind 0 put cloth on the hands slot, while
// kind 1 shows the separate half gloves and leaves the hands bare. Wristband kind 0 is the right
// one, 1 is both, and 2 shows none.
INSTANTIATE_TEST_SUITE_P(
    Items, AccessoriesTest,
    ::testing::Values(AccessoryCase{"none", {}, "", false, false, false, false},
                      AccessoryCase{"sleeves0", {On(AccessoryType::Sleeves, 0)}, "a", false, false, false, false},
                      AccessoryCase{"sleeves1", {On(AccessoryType::Sleeves, 1)}, "an", false, false, false, false},
                      AccessoryCase{"sleeves2", {On(AccessoryType::Sleeves, 2)}, "anl", false, false, false, false},
                      AccessoryCase{"sleevesOff", {On(AccessoryType::Sleeves, 2, false)}, "", false, false, false, false},
                      AccessoryCase{"sleevesOfAnotherKit", {On(AccessoryType::Sleeves, 2, true, 2)}, "", false, false, false, false},
                      AccessoryCase{"halfGloves", {On(AccessoryType::Gloves, 1)}, "", true, false, false, false},
                      AccessoryCase{"fullGloves", {On(AccessoryType::Gloves, 0)}, "h", false, false, false, false},
                      AccessoryCase{"wristbandRight", {On(AccessoryType::Wristband, 0)}, "", false, false, true, false},
                      AccessoryCase{"wristbandsBoth", {On(AccessoryType::Wristband, 1)}, "", false, true, true, false},
                      AccessoryCase{"wristbandKind2", {On(AccessoryType::Wristband, 2)}, "", false, false, false, false},
                      AccessoryCase{"longSocks", {On(AccessoryType::Socks, 1)}, "", false, false, false, true},
                      AccessoryCase{"shortSocks", {On(AccessoryType::Socks, 0)}, "", false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssemblyTest, KeeperGlovesTakeTheKitsItemActiveOrNotElseTheDefaultColour) {
  auto record = Record(0, 1, 0, 188, 1, false, MainPos::GK);
  // The gloves belong to kit 2 and are not active. The first check, in kit 1, must therefore
  // ignore them, and the second must use them in spite of the flag, unlike sleeves, which need to
  // be active.
  record->accessories.push_back(Item(AccessoryType::GkGloves, 2, 0, Hex("C8F031"), false));
  TestFootballer* p = MakeFootballer(record, Kit(1, JerseyType::Goalkeeper, "gk_plain", Hex("22AA22"), Color::Black()), true);
  ASSERT_TRUE(p);
  ExpectColor(p->gkGloves.sharedMaterial()->color(), Hex("6D6D6D"), "kit 1 has no gloves item");
  p->kit = Kit(2, JerseyType::Goalkeeper, "gk_plain", Hex("22AA22"), Color::Black());
  PlayerLoader::CustomizePlayer(*p);
  ExpectColor(p->gkGloves.sharedMaterial()->color(), Hex("C8F031"), "kit 2's gloves, though not active");
  EXPECT_TRUE(Shown(p->gkGloves));
}

TEST_F(AssemblyTest, TheNameLabelStandsOutFromTheKit) {
  auto record = Record(0, 1, 0, 180, 5);
  record->name2 = "Maximilian Oberhausener";
  TestFootballer* p = MakeFootballer(record, Kit(1, JerseyType::Player, "plain", Color::White(), Hex("CC0000")));
  ASSERT_TRUE(p && p->nameText);
  // The first name shrinks to an initial and the whole text stops at ten characters: "M. " takes
  // three, which leaves seven letters of the surname.
  EXPECT_EQ(p->nameText->text(), "M. OBERHAU");
  ExpectColor(p->nameText->color(), Color::Black(), "on white");
  EXPECT_TRUE(p->nameText->underlay());
  // The underlay has the opposite tone of the text at half opacity, so the name stays readable
  // where the shirt is close to the text colour.
  ExpectColor(p->nameText->underlayColor(), Color(1, 1, 1, 0.5f), "underlay");
  // The colour must also arrive in the font material's properties and not just in the label's own
  // field.
  ExpectColor(p->nameText->fontMaterial().properties().GetColor("_UnderlayColor"), Color(1, 1, 1, 0.5f), "font material");
  // Called directly, the method recolours both text and underlay without dressing the player
  // again.
  p->DefineNameTextColor(Color::Black());
  ExpectColor(p->nameText->color(), Color::White(), "on black");
  ExpectColor(p->nameText->underlayColor(), Color(0, 0, 0, 0.5f), "underlay on black");
  p->ShowNameText(false);
  EXPECT_FALSE(p->nameText->object().activeSelf());
}

TEST_F(AssemblyTest, TheTopDownBodyShowsTheKitColourAndNumber) {
  TestFootballer* white = MakeFootballer(Record(0, 1, 0, 180, 11), Kit(1, JerseyType::Player, "plain", Color::White(), Hex("CC0000")));
  TestFootballer* orange = MakeFootballer(Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("D35400"), Color::White()));
  ASSERT_TRUE(white && orange);
  ExpectColor(white->bodyRenderer2D.sharedMaterial(0)->color(), Color::White(), "white body");
  // The trim depends on the body colour: a white body gets an orange trim and an orange body a
  // light grey one, so the two stay distinct.
  ExpectColor(white->bodyRenderer2D.sharedMaterial(1)->color(), Hex("CC4C00"), "trim on white");
  ExpectColor(orange->bodyRenderer2D.sharedMaterial(1)->color(), Hex("E6E6E6"), "trim on orange");
  // The search starts at the root of the hierarchy, so it does not depend on where the number
  // hangs in relation to the body.
  auto* number = PartFinder::Find(white->bodyRenderer2D.object()->transform().root().object(), "number");
  ASSERT_TRUE(number);
  auto* label = number->GetComponent<TextLabel>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "11");
  ExpectColor(label->color(), Color::Black(), "number on white");
  // Each player has his own body material here, as otherwise the second kit's colour would repaint
  // the first player.
  EXPECT_NE(white->bodyRenderer2D.sharedMaterial(0), orange->bodyRenderer2D.sharedMaterial(0));
}

// An official's head: chosen by skin like a footballer's, without eyelids or their animation.
TEST_F(AssemblyTest, AnOfficialsHeadHasNoEyelidsNorBlink) {
  // The referee comes straight from his prefab and gets just a head, so CreateHead is tested
  // without the rest of a footballer's assembly.
  SceneObject* referee = engine->Instantiate(loader->refereePref);
  ASSERT_TRUE(referee);
  Transform* bone = PartFinder::FindTransform(*referee, "Head");
  ASSERT_TRUE(bone);
  // Skin 2, hair style 4 and hair colour 1, followed by the bone to attach to. The checks below
  // expect head2, h4 and hair material 1 from these values.
  SceneObject* head = PlayerLoader::CreateHead(2, 4, 1, *bone);
  ASSERT_TRUE(head);
  // A frame passes before the checks, so that parts removed while the head was built are no longer
  // found.
  engine.Frames(1);
  EXPECT_EQ(head->name(), "head2");
  EXPECT_EQ(head->transform().parent(), bone);
  EXPECT_EQ(PartFinder::Find(*head, "eyelids"), nullptr);
  EXPECT_EQ(head->GetComponentInChildren<ClipPlayer>(true), nullptr);
  ASSERT_TRUE(PartFinder::Find(*head, "h4"));
  EXPECT_EQ(PartFinder::Find(*head, "h2"), nullptr);
  EXPECT_EQ(PlayerRenderer::On(PartFinder::Find(*head, "h4")).sharedMaterial(), loader->hairMats[1]);
  PlayerRenderer face = PlayerLoader::FindHeadRenderer(*head);
  EXPECT_EQ(face.sharedMaterial(), loader->headMats[2]);
  EXPECT_EQ(face.object()->layer(), 0);
}

}  // namespace
