/*
 * Checks kits from their making to their drawing: the colours and textures Jersey::Create sets up,
 * the user's own kit images, edits of the colours, the choice between kits, and the kits and
 * padded logo a team makes for itself. The fixture gives each test a fresh storage, a test player
 * loader and team 7. Textures are compared by identity with those of the loader, colours through
 * ExpectColor. Where the team's kit making draws random numbers, several fixed seeds are tried, so
 * the checks hold for each draw.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Jersey.h"
#include "foundation/color/ColorX.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "foundation/FilePath.h"
#include "platform/Material.h"
#include "platform/RawImage.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "support/TestStorage.h"
#include "data/ShippedData.h"

using platform::Color;

namespace {

// The tolerance of 0.001 is below one step of an 8-bit channel, about 0.0039. It absorbs float
// rounding yet still tells neighbouring byte values apart.
void ExpectColor(Color actual, Color expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

Color Hex(const char* html) { return ColorX::ToColor(html); }

class JerseyTest : public ::testing::Test {
 protected:
  JerseyTest() {
    team.id = 7;
    team.type = TeamType::Club;
    team.j1_name = "stripes";
    team.j1_c1 = "CC0000";
    team.j1_c2 = "FFFFFF";
    team.j1_c3 = "CC0000";
    team.j1_c4 = "1A1A1A";
    // A name that matches no mask, so the second kit has to fall back to the default mask. Its
    // colour 0000CC serves as a marker: it must not show up in that kit.
    team.j2_name = "unknown";
    team.j2_c1 = "0000CC";
  }

  // A user kit image as big as the kit textures are, of one colour.
  void PutKitImage(const Jersey& kit, Color c) const {
    // The path comes from the kit's own GetFileName, so its team, type and id must be set before
    // this call. Going through PNG rounds each channel to a byte, so 0.5 reads back as 128/255.
    auto png = Plain(200, 400, c)->EncodeToPNG();
    storage.dir.Write("root/Kits/" + kit.GetFileName(), std::string(png.begin(), png.end()));
  }

  TestStorage storage;
  TestPlayerLoader models;
  TeamData team;
};

TEST_F(JerseyTest, CreationLiftsNearBlackColoursAndSetsTheDefaults) {
  // Black is lifted to 0.1 in each channel. The green has two channels as low as 0.05 but is
  // bright in the third, so it does not count as near black and stays unchanged.
  Ref<Jersey> kit = Jersey::Create(team, 2, JerseyType::Player, "plain", {Color::Black(), {0.05f, 0.5f, 0.05f, 1}});
  ASSERT_EQ(kit->colors.size(), 2u);
  ExpectColor(kit->colors[0].color(), {0.1f, 0.1f, 0.1f, 1});
  ExpectColor(kit->maskColors[1].color(), {0.05f, 0.5f, 0.05f, 1});
  ExpectColor(kit->numColor.color(), {230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1});
  EXPECT_FALSE(kit->isUserData);
  EXPECT_TRUE(kit->showLogos);
  EXPECT_FALSE(kit->showFrontNum);
  EXPECT_EQ(kit->mainTexture(), models.loader.mainJerseyTexture);
  // The mask name is resolved to a texture of the loader: "plain" is the first one in its list.
  EXPECT_EQ(kit->maskTexture(), models.loader.jerseys[0]);
  EXPECT_EQ(kit->GetFileName(), "kit_7_2_2.png");
  EXPECT_EQ(kit->GetName(), "Jersey 2");

  team.type = TeamType::National;
  Ref<Jersey> gk = Jersey::Create(team, 1, JerseyType::Goalkeeper, "gk1", {});
  EXPECT_TRUE(gk->showFrontNum);
  EXPECT_EQ(gk->GetName(), "GK 1");
  EXPECT_FALSE(gk->maskTexture());  // a mask the club list does not hold
}

TEST_F(JerseyTest, AUserKitImageReplacesTheMaskUntilItIsRemoved) {
  // Made by hand only to work out the file name. The image has to be in place before Create runs,
  // because the kit looks for it then, so the probe repeats the team, type and id used below.
  Jersey probe;
  probe.teamId = 7;
  probe.type = JerseyType::Player;
  probe.id = 1;
  PutKitImage(probe, {0, 0.5f, 1, 1});
  Ref<Jersey> kit = Jersey::Create(team, 1, JerseyType::Player, "plain", {Hex("CC0000"), Hex("FFFFFF")});
  EXPECT_TRUE(kit->isUserData);
  EXPECT_FALSE(kit->showLogos);
  EXPECT_FALSE(kit->maskTexture());
  // Both colours come from the image and not from the red and white passed in, since the image is
  // blue all over.
  ExpectColor(kit->firstColor(), {0, 128 / 255.0f, 1, 1});
  ExpectColor(kit->secondColor(), {0, 128 / 255.0f, 1, 1});

  // Deleting the file does not touch a kit already made. ResetTextures lets go of what it loaded,
  // and Initialize looks for the file again, after which the mask and the given red are back.
  std::filesystem::remove(FilePath::Kits() + kit->GetFileName());
  kit->ResetTextures();
  kit->Initialize();
  EXPECT_FALSE(kit->isUserData);
  EXPECT_FALSE(kit->showLogos);  // keeps its value
  EXPECT_EQ(kit->maskTexture(), models.loader.jerseys[0]);
  ExpectColor(kit->firstColor(), Hex("CC0000"));
}

TEST_F(JerseyTest, TheDiffuseColourIsTheMeanOfOneBlockAndWhiteWhenUnreadable) {
  auto image = Plain(200, 400, Color::Black());
  // Paints the 10 by 10 block at x 180 to 189 and y 390 to 399 half red and half blue. The mean is
  // 50/100 = 0.5 for each, the black outside must not darken it, and the blue half's zero alpha
  // must not make the result transparent.
  for (int y = 390; y < 400; ++y)
    for (int x = 180; x < 190; ++x) image->SetPixel(x, y, x < 185 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 0));
  ExpectColor(Jersey::GetDiffuseColor(image), {0.5f, 0, 0.5f, 1});
  // A 64 by 64 image does not reach that block, so it counts as unreadable and gives white, just
  // as no image does.
  ExpectColor(Jersey::GetDiffuseColor(Plain(64, 64, Color::Black())), Color::White());
  ExpectColor(Jersey::GetDiffuseColor(nullptr), Color::White());
}

TEST_F(JerseyTest, TheFarthestKitByFirstColourWinsAndTheEarlierOnTies) {
  auto kit = [&](const char* first) { return Jersey::Create(team, 1, JerseyType::Player, "plain", {Hex(first)}); };
  Ref<Jersey> red = kit("CC0000");
  // Pink shares its full red channel with white but lies closer to CC0000 in green and blue, so
  // white wins. The two whites are equal in colour and differ only as objects, which makes the tie
  // visible.
  Ref<Jersey> white1 = kit("FFFFFF"), white2 = kit("FFFFFF"), pink = kit("FF8080");
  EXPECT_EQ(Jersey::GetFarJersey(*red, {pink, white1, white2}), white1);
  EXPECT_EQ(Jersey::GetFarJersey(*red, {white2, white1}), white2);
  // A single candidate wins even at distance zero; an empty list gives null, which callers must
  // expect.
  EXPECT_EQ(Jersey::GetFarJersey(*red, {red}), red);
  EXPECT_FALSE(Jersey::GetFarJersey(*red, {}));

  auto mat = [](Color c) {
    auto m = std::make_shared<platform::Material>(nullptr);
    m->SetColor("_Color1", c);
    return m;
  };
  auto black = mat(Color::Black()), grey = mat({0.5f, 0.5f, 0.5f, 1}), grey2 = mat({0.5f, 0.5f, 0.5f, 1});
  // Materials are compared by _Color1. Here 0.4 is 0.1 from the grey and 0.4 from black in each
  // channel, and of the two equal greys the earlier is returned.
  EXPECT_EQ(Jersey::GetNearJerseyMat({0.4f, 0.4f, 0.4f, 1}, {black, grey, grey2}), grey);
  EXPECT_EQ(Jersey::GetNearJerseyMat(Color::Black(), {grey, black}), black);
}

TEST_F(JerseyTest, ATeamGetsItsNamedMasksOrTheDefaultMaskWithMadeColours) {
  const Color c1 = Hex("CC0000"), c2 = Hex("FFFFFF");
  // The away kit's fourth colour may vary with the draw, so twelve seeds are run and the check
  // accepts each permitted result.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    platform::Random::SeedForTests(seed);
    List<Ref<Jersey>> kits = team.CreateJerseys();
    ASSERT_EQ(kits.size(), 2u);
    EXPECT_EQ(kits[0]->maskName, "stripes");
    ExpectColor(kits[0]->maskColors[3].color(), Hex("1A1A1A"));
    const Jersey& away = *kits[1];
    EXPECT_EQ(away.maskName, "plain");
    ASSERT_EQ(away.maskColors.size(), 4u);
    // With its mask unknown, the away kit takes the home kit's first two colours the other way
    // round: white, red, then white again.
    ExpectColor(away.maskColors[0].color(), c2);
    ExpectColor(away.maskColors[1].color(), c1);
    ExpectColor(away.maskColors[2].color(), c2);
    Color fourth = away.maskColors[3].color();
    // The fourth colour either repeats the first or is one of two fixed shades, a near white and a
    // near black.
    EXPECT_TRUE(fourth == away.maskColors[0].color() || ColorX::Distance(fourth, Hex("F2F2F2")) < 1e-3f ||
                ColorX::Distance(fourth, Hex("1A1A1A")) < 1e-3f);
  }

  team.type = TeamType::National;
  // User::team is shared by the whole program, so it is set just for this call and cleared before
  // the assertions, which could otherwise leave the test early with it still set.
  User::team = std::make_shared<TeamData>(team);
  List<Ref<Jersey>> user = team.CreateJerseys();
  User::team.reset();
  ASSERT_EQ(user.size(), 3u);
  EXPECT_EQ(user[2]->id, 3);
  EXPECT_TRUE(user[2]->maskName == "sash" || user[2]->maskName == "hoops") << user[2]->maskName;
  EXPECT_EQ(user[2]->maskTexture()->name, user[2]->maskName);

  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    platform::Random::SeedForTests(seed);
    List<Ref<Jersey>> keepers = team.CreateGkJerseys();
    ASSERT_EQ(keepers.size(), 2u);
    // Two keepers' kits with the same mask could not be told apart by pattern, so they must differ
    // for each seed. Their third and fourth colours repeat the first.
    EXPECT_NE(keepers[0]->maskName, keepers[1]->maskName);
    EXPECT_TRUE(keepers[1]->isGk());
    EXPECT_EQ(keepers[0]->maskColors[3], keepers[0]->maskColors[0]);
    EXPECT_EQ(keepers[0]->maskColors[2], keepers[0]->maskColors[0]);
  }
}

TEST_F(JerseyTest, EditsAreCommittedOrUndoneAndApplyGivesFourColoursAtMost) {
  Ref<Jersey> kit = Jersey::Create(team, 1, JerseyType::Player, "plain", {Hex("CC0000"), Hex("FFFFFF")});
  // The kit holds two sets: maskColors is what is being edited and shown, colors is what was last
  // committed. ResetMaskColors copies from the second to the first, SaveMaskColors the other way.
  kit->maskColors[0] = ColorX(Hex("00CC00"));
  kit->ResetMaskColors();
  ExpectColor(kit->firstColor(), Hex("CC0000"));
  kit->maskColors[0] = ColorX(Hex("00CC00"));
  kit->SaveMaskColors();
  ExpectColor(kit->colors[0].color(), Hex("00CC00"));

  // Arrays of different lengths, as a damaged file may hold them.
  kit->maskColors.assign(6, ColorX(Hex("0000CC")));
  // Saving six colours over two must lengthen the committed list, while resetting from an empty
  // one must leave the six in place. Neither direction may assume equal lengths.
  kit->SaveMaskColors();
  EXPECT_EQ(kit->colors.size(), 6u);
  kit->colors.clear();
  kit->ResetMaskColors();
  EXPECT_EQ(kit->maskColors.size(), 6u);

  platform::Material mat(nullptr);
  platform::RawImage image;
  kit->ApplyToImage(image, mat);
  EXPECT_EQ(image.texture, models.loader.mainJerseyTexture);
  EXPECT_EQ(mat.properties().GetTexture("_MaskTex"), models.loader.jerseys[0]);
  // The material gets four colour slots, so the fifth and sixth colours of this kit are dropped.
  ExpectColor(mat.properties().GetColor("_Color4"), Hex("0000CC"));
  EXPECT_FALSE(mat.properties().HasProperty("_Color5"));

  // With no colours left the first colour is white, so the query must check the length before it
  // indexes.
  kit->maskColors.clear();
  ExpectColor(kit->firstColor(), Color::White());
}

TEST_F(JerseyTest, TheKitLogoIsTheTeamLogoInATransparentBorder) {
  ShippedData shipped;
  auto logo = Plain(64, 8, Color(1, 1, 0, 1));
  // A single green corner in a yellow logo shows where the image lands and that it is not flipped.
  logo->SetPixel(0, 0, Color(0, 1, 0, 1));
  shipped.PutImage("Logos/team_7", *logo);
  auto padded = team.jerseyLogo();
  ASSERT_TRUE(padded);
  // The border is two pixels on each side: 64 + 4 = 68 and 8 + 4 = 12. The logo's pixel (0, 0)
  // therefore sits at (2, 2) and its last one, (63, 7), at (65, 9).
  EXPECT_EQ(padded->width(), 68);
  EXPECT_EQ(padded->height(), 12);
  ExpectColor(padded->GetPixel(0, 0), Color::Clear());
  ExpectColor(padded->GetPixel(67, 11), Color::Clear());
  ExpectColor(padded->GetPixel(2, 2), Color(0, 1, 0, 1));
  ExpectColor(padded->GetPixel(65, 9), Color(1, 1, 0, 1));
  // The padded texture is made once and kept: asking again gives the same object until ResetImage
  // drops it.
  EXPECT_EQ(team.jerseyLogo(), padded);
  team.ResetImage();
  EXPECT_NE(team.jerseyLogo(), padded);
}

// The padded logo is sampled as the logo it frames: the same filtering, anisotropy and wrapping,
// with mipmaps exactly when the logo has them.
TEST_F(JerseyTest, TheKitLogoSamplesAsTheTeamLogoDoes) {
  struct Case {
    bool mipChain;
    platform::FilterMode filter;
    int anisoLevel;
    platform::WrapMode wrap;
  };
  const Case cases[] = {
      {true, platform::FilterMode::Trilinear, 8, platform::WrapMode::Clamp},
      {true, platform::FilterMode::Bilinear, 1, platform::WrapMode::Repeat},
      {false, platform::FilterMode::Point, 4, platform::WrapMode::Clamp},
  };
  for (const Case& c : cases) {
    auto logo = platform::Texture::FromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 200), c.mipChain);
    logo->filterMode = c.filter;
    logo->anisoLevel = c.anisoLevel;
    logo->wrapMode = c.wrap;
    // Must come before the new sprite is set. Otherwise the padded logo kept from the previous
    // case would be returned and compared with this case's settings.
    team.ResetImage();
    team._image = platform::Sprite::Create(logo, {0, 0, 64, 32});
    auto padded = team.jerseyLogo();
    ASSERT_TRUE(padded);
    // A separate texture is required, since returning the logo itself would pass all the checks
    // below.
    ASSERT_NE(padded, logo);
    EXPECT_EQ(padded->mipmapCount() > 1, c.mipChain) << c.anisoLevel;
    EXPECT_EQ(padded->filterMode, c.filter) << c.anisoLevel;
    EXPECT_EQ(padded->anisoLevel, c.anisoLevel);
    EXPECT_EQ(padded->wrapMode, c.wrap) << c.anisoLevel;
  }
}

}  // namespace
