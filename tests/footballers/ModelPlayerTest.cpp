/*
 * Checks how a menu model is dressed: kit, numbers and logos on its own materials, gloves and
 * armband, head replacement, blinking, and what is corrected after animation. Tests build a record
 * and a kit with the fixture's helpers, hand them to a model through SetData, and compare its
 * renderers with the loader's known materials and textures. Where a result appears during the
 * update, a frame is run before it is read.
 */
#include <gtest/gtest.h>

#include "footballers/FootballerFixture.h"
#include "footballers/PMat.h"
#include "footballers/PartFinder.h"
#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/Random.h"

using namespace platform;

namespace {

class ModelPlayerTest : public FootballerFixture {
 protected:
  ModelPlayerTest() {
    team = std::make_shared<TeamData>();
    // The id equals the teamId that Kit writes, so the kits belong to this team.
    team->id = 7;
    team->_jerseyLogo = Plain(Color::White(), "padded logo");
  }
  // Returns null when the loader makes no model, so each test asserts the pointer before using it.
  ModelPlayer* Dressed(Ref<PlayerData> record, Ref<Jersey> kit) {
    ModelPlayer* m = MakeModel();
    if (m) m->SetData(team, std::move(record), std::move(kit));
    return m;
  }
  Ref<TeamData> team;
};

TEST_F(ModelPlayerTest, AModelWearsItsKitOnItsOwnMaterials) {
  auto kit = Kit(1, JerseyType::Player, "stripes", Hex("CC0000"), Color::White(), true, false);
  // The test keeps its own reference to this kit; the flags changed further down reach the model
  // through the same object.
  ModelPlayer* a = Dressed(Record(0, 2, 1, 190, 8, true), kit);
  ModelPlayer* b = Dressed(Record(2, 0, 0, 170, 3), Kit(2, JerseyType::Player, "plain", Hex("1E6FE5"), Color::White()));
  ASSERT_TRUE(a && b);
  auto kitMat = a->bodyRenderer.sharedMaterial(PMat::kit);
  ASSERT_TRUE(kitMat);
  // Two models must not share a kit material, or dressing the second in blue would recolour the
  // first.
  EXPECT_NE(kitMat, b->bodyRenderer.sharedMaterial(PMat::kit));
  EXPECT_EQ(kitMat->shader(), Shader::Find("Kit"));
  ExpectColor(kitMat->properties().GetColor("_Color1"), Hex("CC0000"), "kit colour");
  EXPECT_EQ(kitMat->properties().GetTexture("_MaskTex")->name, "stripes");
  ExpectColor(b->bodyRenderer.sharedMaterial(PMat::kit)->properties().GetColor("_Color1"), Hex("1E6FE5"), "other kit");
  ExpectColor(a->socks.sharedMaterial()->properties().GetColor("_Color1"), Hex("CC0000"), "socks");

  // Numbers, front number and logos are textures of the model's own slot materials.
  auto num = a->bodyRenderer.sharedMaterial(PMat::num);
  // Pictures start at 001.png, so squad number 8 is found at index 7.
  EXPECT_EQ(num->mainTexture(), loader->numbers[7]);
  ExpectColor(num->color(), Hex("E6E6E6"), "number colour");
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::frontNum)->mainTexture(), loader->clearTexture);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::teamLogo)->mainTexture(), team->_jerseyLogo);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::kitLogo)->mainTexture(), loader->kvzMat->mainTexture());
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::skin)->mainTexture(), loader->skinMats[0]->mainTexture());
  // The texture is the loader's but the material is not, so changes to this model leave the
  // loader's skin material alone.
  EXPECT_NE(a->bodyRenderer.sharedMaterial(PMat::skin), loader->skinMats[0]);

  kit->showFrontNum = true;
  kit->showLogos = false;
  // Changed flags show once the numbers and logos are applied again; the front number then appears
  // and both logos turn clear.
  a->ApplyJerseyNumbers();
  a->ApplyJerseyLogos();
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::frontNum)->mainTexture(), loader->numbers[7]);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::teamLogo)->mainTexture(), loader->clearTexture);
  EXPECT_EQ(a->bodyRenderer.sharedMaterial(PMat::kitLogo)->mainTexture(), loader->clearTexture);

  EXPECT_TRUE(Shown(a->armband));
  // Index 2 is the blue band, here worn with a red and white kit.
  EXPECT_EQ(a->armband.sharedMaterial(), loader->armbandMats[2]);
  EXPECT_FALSE(Shown(b->armband));
  EXPECT_FALSE(Shown(a->gkGloves));
  // The records differ in height, 190 against 170, and the check compares the two scales without
  // fixing either value.
  EXPECT_GT(a->transform().localScale().y, b->transform().localScale().y);
}

TEST_F(ModelPlayerTest, AKeeperKitShowsTheKeeperGloves) {
  ModelPlayer* m = Dressed(Record(1, 1, 0, 188, 1, false, MainPos::GK),
                           Kit(1, JerseyType::Goalkeeper, "gk_plain", Hex("22AA22"), Color::Black()));
  ASSERT_TRUE(m);
  EXPECT_TRUE(Shown(m->gkGloves));
  // Record adds boots and no gloves, so this grey has to come from the default.
  ExpectColor(m->gkGloves.sharedMaterial()->color(), Hex("6D6D6D"), "default keeper gloves");
}

// Each new record gets a new head on the "Model" layer, eyelids and blink kept.
TEST_F(ModelPlayerTest, EachRecordGetsANewHeadThatBlinks) {
  ModelPlayer* m = Dressed(Record(0, 6, 2, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(m && m->head());
  SceneObject* first = m->head();
  m->SetData(team, Record(2, 0, 0, 180, 4), m->jersey);
  // The children are counted after a frame, when the replaced head has had time to leave the bone.
  // The old pointer is compared by address and not dereferenced.
  engine.Frames(1);
  ASSERT_TRUE(m->head());
  EXPECT_NE(m->head(), first);
  EXPECT_EQ(m->bones.head->object().children().size(), 1u);
  EXPECT_EQ(m->head()->name(), "head2");
  // Hair 0 in the record leaves the model without a hair renderer.
  EXPECT_FALSE(m->hairRenderer);

  m->SetData(team, Record(0, 6, 2, 180, 4), m->jersey);
  engine.Frames(1);
  SceneObject* head = m->head();
  EXPECT_EQ(head->layer(), PlayerLoader::modelLayer);
  EXPECT_EQ(m->hairRenderer.object()->layer(), PlayerLoader::modelLayer);
  SceneObject* lids = PartFinder::Find(*head, "eyelids");
  ASSERT_TRUE(lids);
  EXPECT_EQ(lids->layer(), PlayerLoader::modelLayer);
  // The lids take the head material at the record's skin index, here 0.
  EXPECT_EQ(PlayerRenderer::On(lids).sharedMaterial(), loader->headMats[0]);
  EXPECT_FALSE(PlayerRenderer::On(lids).castShadows());
  auto* blink = head->GetComponentInChildren<ClipPlayer>();
  ASSERT_TRUE(blink);
  m->PlayEyelidAnim();
  EXPECT_TRUE(blink->IsPlaying("blink"));
}

TEST_F(ModelPlayerTest, ABlinkFollowsWithinFiveSecondsWhenAsked) {
  // A fixed seed makes the random delay the same in each run.
  Random::SeedForTests(11);
  ModelPlayer* m = MakeModel();
  ASSERT_TRUE(m);
  // Set before SetData, which leaves the blink scheduled; Dressed would call SetData too early for
  // that.
  m->playEyelid = true;
  m->SetData(team, Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  EXPECT_TRUE(m->IsInvoking("PlayEyelidAnim"));
  // At 0.1 s a frame, 51 frames make 5.1 s, just past the longest delay allowed.
  engine.Frames(51);
  EXPECT_FALSE(m->IsInvoking("PlayEyelidAnim"));
}

TEST_F(ModelPlayerTest, AfterAnimationTheHeadSitsAtTheHeadRotationAndTheBallShadowUnderTheBall) {
  ModelPlayer* m = Dressed(Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(m && m->ball && m->shadowBall);
  // A deliberately wrong rotation, which the next frame must replace with the fixed head rotation.
  m->head()->transform().SetLocalRotation(Rotations::Euler(10, 20, 30));
  m->ball.transform()->SetPosition({0.4f, 0.6f, 0.9f});
  engine.Frames(1);
  EXPECT_LT(Rotations::Angle(m->head()->transform().localRotation(), ModelPlayer::_headRotation), 0.01f);
  // The shadow takes x and z from the ball but stays on the ground, although the ball is 0.6 up.
  Vector3 shadow = m->shadowBall.transform()->position();
  EXPECT_NEAR(shadow.x, 0.4f, 1e-4f);
  EXPECT_NEAR(shadow.y, 0, 1e-4f);
  EXPECT_NEAR(shadow.z, 0.9f, 1e-4f);
  EXPECT_NEAR(m->headRenderer.transform()->lossyScale().x, loader->maxHeadSize, 1e-4f);
  m->ShowBall(false);
  EXPECT_FALSE(m->ball.enabled());
  EXPECT_FALSE(m->shadowBall.enabled());
}

TEST_F(ModelPlayerTest, PlayAnimPlaysTheState) {
  ModelPlayer* m = Dressed(Record(0, 1, 0, 180, 4), Kit(1, JerseyType::Player, "plain", Hex("CC0000"), Color::White()));
  ASSERT_TRUE(m && m->animator);
  m->PlayAnim("ReadyHome");
  // The state is read after a frame, once the animator has acted on the request.
  engine.Frames(1);
  EXPECT_EQ(m->animator->GetCurrentStateName(0), "ReadyHome");
}

}  // namespace
