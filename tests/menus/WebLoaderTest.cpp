/*
 * Runs the download and storing of team logos and kit pictures against a local HTTP server, with
 * the files going to a temporary storage root. The fixture loads the server with good and bad
 * answers, and LoadLogo joins the download to WebLoader::StoreImage so that one string tells the
 * outcome: empty for success, otherwise the reason. The tests compare that string and then look at
 * the stored files, because a refusal must also leave the folder as it was. Other tests hand
 * StoreImage and KitLoader bytes made in memory, so no download is involved.
 */
#include "menus/WebLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/Jersey.h"
#include "data/TeamData.h"
#include "foundation/FilePath.h"
#include "menus/KitLoader.h"
#include "menus/NameEditor.h"
#include "platform/Files.h"
#include "platform/HttpRequest.h"
#include "platform/ImageCodec.h"
#include "platform/Texture.h"
#include "support/LocalHttpServer.h"
#include "support/TestStorage.h"

using platform::HttpLimits;
using platform::HttpRequest;
using platform::HttpResult;

namespace {

// Fills each of the w * h * 4 bytes with 200. One flat colour compresses well, which lets the
// pixel cap test build a picture with very many pixels and few bytes.
std::string Png(int w, int h) {
  platform::ImageCodec::Pixels px{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200)};
  auto bytes = platform::ImageCodec::EncodePNG(px);
  return std::string(bytes.begin(), bytes.end());
}
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Downloads from a server of the test's own on the loopback address, stored under a temporary
// storage root.
class WebLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Set("/logo.png", {200, "", Png(64, 64), 0});
    server.Set("/page.html", {200, "", "<html>not a picture</html>", 0});
    // Ten bytes over the limit and no image either, so the expected "too large" message shows that
    // the size is judged before the content.
    server.Set("/huge.png", {200, "", std::string(WebLoader::kMaxImageBytes + 10, 'x'), 0});
    server.Set("/loop", {302, "Location: /loop\r\n", "", 0});
    // The 2500 outlasts the one-second timeout that the test gives this address; the other answers
    // leave the field at 0.
    server.Set("/slow.png", {200, "", Png(8, 8), 2500});
    server.Set("/away", {302, "Location: file:///etc/passwd\r\n", "", 0});
  }
  // The logo download and store of a team, as the names editor does it, with a short timeout.
  std::string LoadLogo(const std::string& address, long timeout = WebLoader::kTimeoutSeconds) {
    HttpLimits limits = WebLoader::ImageLimits();
    limits.timeoutSeconds = timeout;
    HttpResult r = HttpRequest::Get(address, limits);
    // A failed download returns here, before StoreImage is reached, so the stored logo is not
    // touched.
    if (!r.ok) return r.error;
    return WebLoader::StoreImage(r.body, FilePath::Logos(), NameEditor::LogoFileName(team));
  }
  std::string LogoFile() const { return FilePath::Logos() + NameEditor::LogoFileName(team); }

  TestStorage storage;
  LocalHttpServer server;
  // The id 57 decides the file name team_57.png, which the tests expect literally.
  TeamData team = [] {
    TeamData t;
    t.id = 57;
    return t;
  }();
};

TEST_F(WebLoaderTest, AValidPngLogoIsStoredUnderTheNameMadeFromTheRecord) {
  EXPECT_EQ(LoadLogo(server.Url("/logo.png")), "");
  EXPECT_EQ(NameEditor::LogoFileName(team), "team_57.png");
  auto stored = platform::Files::ReadAll(LogoFile());
  ASSERT_TRUE(stored);
  auto px = platform::ImageCodec::Decode(*stored);
  ASSERT_TRUE(px);
  EXPECT_EQ(px->width, 64);
}

// Each bad download gives a reason and leaves the logo that was there as it was.
TEST_F(WebLoaderTest, BadDownloadsGiveAClearMessageAndKeepTheOldLogo) {
  ASSERT_EQ(LoadLogo(server.Url("/logo.png")), "");
  // Taken after a good download, so the comparison in the loop is between real file contents and
  // not between two missing files.
  auto before = platform::Files::ReadAll(LogoFile());
  struct Case {
    std::string address;
    std::string message;
    long timeout;
  } cases[] = {
      {server.Url("/page.html"), "The file is not a PNG or JPEG image.", 30},
      {server.Url("/huge.png"), "The file is too large.", 30},
      {server.Url("/loop"), "Too many redirects.", 30},
      {server.Url("/away"), "Only http and https addresses can be loaded.", 30},
      {"ftp://127.0.0.1/logo.png", "Only http and https addresses can be loaded.", 30},
      {"file:///etc/hostname", "Only http and https addresses can be loaded.", 30},
      {"http://", "The address names no server.", 30},
      {"http://exa mple.com/a.png", "The address holds spaces or control characters.", 30},
      {"http://127.0.0.1/" + std::string(HttpRequest::kMaxAddressLength, 'a'), "The address is too long.", 30},
      {server.Url("/slow.png"), "The server did not answer in time.", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadLogo(c.address, c.timeout), c.message) << c.address.substr(0, 60);
    EXPECT_EQ(platform::Files::ReadAll(LogoFile()), before) << c.address.substr(0, 60);
  }
  // Ten failed attempts left no extra file beside the first logo, under its own or any other name.
  EXPECT_EQ(platform::Files::List(FilePath::Logos()).size(), 1u);
}

TEST_F(WebLoaderTest, PicturesAreStoredOnlyUnderTheStorageRootAndOnlyByGameNames) {
  // The picture itself is valid, so each refusal below must come from the name or the folder.
  auto png = Bytes(Png(4, 4));
  for (const std::string& name : {std::string("../team_1.png"), std::string("a/b.png"), std::string("x.png.sh"),
                                  std::string(".png"), std::string("")})
    EXPECT_EQ(WebLoader::StoreImage(png, FilePath::Logos(), name), "The file cannot be stored there.") << name;
  EXPECT_EQ(WebLoader::StoreImage(png, "/tmp/", "team_1.png"), "The file cannot be stored there.");
  // This folder begins with the permitted path and then climbs out of it, so comparing the start
  // of the path would not be enough.
  EXPECT_EQ(WebLoader::StoreImage(png, FilePath::Logos() + "../", "team_1.png"), "The file cannot be stored there.");
  EXPECT_FALSE(std::filesystem::exists(FilePath::Root() + "/team_1.png"));
}

TEST_F(WebLoaderTest, APictureBeyondThePixelCapOrDamagedIsRefused) {
  std::string big = Png(4096, 2048);
  // 4096 x 2048 is over eight million pixels, yet the file must fit the byte limit, or the refusal
  // would not prove that pixels are counted.
  ASSERT_LE(big.size(), WebLoader::kMaxImageBytes);
  EXPECT_EQ(WebLoader::StoreImage(Bytes(big), FilePath::Logos(), "team_1.png"), "The image is damaged or too large.");
  // The first 40 bytes keep the PNG signature and header but not the whole picture, so the data is
  // recognised as PNG and fails only when decoded.
  std::string cut = Png(16, 16).substr(0, 40);
  EXPECT_EQ(WebLoader::StoreImage(Bytes(cut), FilePath::Logos(), "team_1.png"), "The image is damaged or too large.");
  EXPECT_FALSE(platform::Files::Exists(FilePath::Logos() + "team_1.png"));
}

TEST_F(WebLoaderTest, TypedAddressesAreTrimmedAndOneCharacterIsIgnored) {
  EXPECT_EQ(WebLoader::TrimAddress("  http://a.b/c.png \t"), "http://a.b/c.png");
  // One character left after trimming counts as nothing typed, while the two of "ab" are kept.
  EXPECT_EQ(WebLoader::TrimAddress("  x "), "");
  EXPECT_EQ(WebLoader::TrimAddress(""), "");
  EXPECT_EQ(WebLoader::TrimAddress(" ab "), "ab");
}

// The kit loader stores the goalkeeper kit 2 of team 57 under the kit's own name and the kit
// wears the picture at once; a second download replaces the file.
TEST_F(WebLoaderTest, AKitPictureIsStoredUnderTheKitsNameAndTheKitWearsIt) {
  Jersey kit;
  kit.teamId = 57;
  kit.id = 2;
  kit.type = JerseyType::Goalkeeper;
  EXPECT_EQ(KitLoader::ApplyImage(kit, Bytes(Png(32, 32))), "");
  EXPECT_EQ(kit.GetFileName(), "kit_57_1_2.png");
  EXPECT_TRUE(platform::Files::Exists(FilePath::Kits() + "kit_57_1_2.png"));
  EXPECT_TRUE(kit.isUserData);
  ASSERT_TRUE(kit.mainTexture());
  EXPECT_EQ(kit.mainTexture()->width(), 32);
  EXPECT_EQ(KitLoader::ApplyImage(kit, Bytes(Png(16, 16))), "");
  // The file name is the same as before, so a width of 16 shows that the new picture replaced the
  // texture of 32 and no old one was reused.
  EXPECT_EQ(kit.mainTexture()->width(), 16);
  EXPECT_EQ(KitLoader::ApplyImage(kit, Bytes(std::string("junk"))), "The file is not a PNG or JPEG image.");
  // The refused bytes leave the kit wearing its last good picture.
  EXPECT_EQ(kit.mainTexture()->width(), 16);
}

}  // namespace

namespace {

TEST_F(WebLoaderTest, ResettingALogoDeletesItsFileAndWithoutOneChangesNothing) {
  ASSERT_EQ(LoadLogo(server.Url("/logo.png")), "");
  ASSERT_TRUE(platform::Files::Exists(LogoFile()));
  NameEditor::RemoveLogo(team);
  EXPECT_FALSE(platform::Files::Exists(LogoFile()));
  // The second call finds no file to delete and must pass quietly.
  NameEditor::RemoveLogo(team);
  EXPECT_FALSE(platform::Files::Exists(LogoFile()));
  EXPECT_TRUE(platform::Files::List(FilePath::Logos()).empty());
}

}  // namespace
