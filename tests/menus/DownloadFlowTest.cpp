// A download as the screens run it: on its own thread behind the loading overlay while frames
// go on, then the answer on the main loop, a failure in the dialog box.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ComponentTypes.h"
#include "data/Jersey.h"
#include "foundation/FilePath.h"
#include "menus/KitLoader.h"
#include "menus/WebLoader.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "support/LocalHttpServer.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"

namespace {

// gtest builds a new fixture for each test, so the dialog, the storage and the server's answers
// start afresh. Members are destroyed in reverse order: the server first, then the storage, the
// engine last.
class DownloadFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Screen::Set(1280, 720, 96);
    RegisterComponentTypes(engine->registry());
    // The overlay and the dialog box have to exist before a download starts, because the tests
    // read both through static accessors.
    for (const char* t : {"UI", "LoadingScreen", "DialogBox"}) engine->Instantiate(t);
    engine.Frames(2);
    host = &engine->CreateObject("host").AddComponent<Host>();
    // 8 x 8 pixels at four bytes each make the 256 bytes.
    platform::ImageCodec::Pixels px{8, 8, std::vector<std::uint8_t>(256, 90)};
    auto png = platform::ImageCodec::EncodePNG(px);
    server.Set("/slow.png", {200, "", std::string(png.begin(), png.end()), 600});
    // One byte over the limit for names, with status 200, so only the size can make this download
    // fail.
    server.Set("/big", {200, "", std::string(WebLoader::kMaxNamesBytes + 1, 'n'), 0});
  }
  // A hidden box, a box without a text field and an empty text all read as "", so comparing with
  // "" means no message is on view.
  static std::string Dialog() {
    return DialogBox::isShowing() && DialogBox::current->textField() ? DialogBox::current->textField()->text : "";
  }
  // Runs frames until the answer came; how many frames the overlay showed meanwhile.
  int RunUntilDone(const bool& done) {
    int loadingFrames = 0;
    // The done parameter refers to the test's own variable, which the callback sets while frames
    // run. The loop gives up after 400 passes, at least 400 x 5 ms = 2 s of sleeping, so an answer
    // that never comes fails the caller's ASSERT_TRUE(done) and doesn't hang the run.
    for (int i = 0; i < 400 && !done; ++i) {
      loadingFrames += LoadingScreen::isLoading();
      engine.Frames(1);
      // The server and the download thread need real time; without the pause the 400 passes could
      // be over before the answer came.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return loadingFrames;
  }
  struct Host : platform::Component {};

  TestEngine engine{0.1, true};
  TestStorage storage;
  LocalHttpServer server;
  Host* host = nullptr;
};

TEST_F(DownloadFlowTest, AKitPictureLoadsBehindTheOverlayWhileFramesGoOn) {
  Jersey kit;
  kit.teamId = 3;
  kit.id = 1;
  kit.type = JerseyType::Player;
  bool done = false;
  // Starts as a text that can't pass for success, so the empty string expected below can only come
  // from the callback.
  std::string error = "none yet";
  WebLoader::Start(*host, server.Url("/slow.png"), WebLoader::ImageLimits(), [&](platform::HttpResult& r) {
    error = r.ok ? KitLoader::ApplyImage(kit, r.body) : r.error;
    done = true;
  });
  // Checked before any frame has run: Start itself has to raise the overlay.
  EXPECT_TRUE(LoadingScreen::isLoading());
  int frames = RunUntilDone(done);
  ASSERT_TRUE(done);
  EXPECT_EQ(error, "");
  EXPECT_GT(frames, 3) << "the game went on drawing while the server took its time";
  EXPECT_FALSE(LoadingScreen::isLoading());
  EXPECT_TRUE(platform::Files::Exists(FilePath::Kits() + "kit_3_2_1.png"));
  EXPECT_EQ(Dialog(), "");
}

TEST_F(DownloadFlowTest, AFailedDownloadIsShownInTheDialogAndAnUnusableAddressIsNeverAskedFor) {
  struct Case {
    std::string address;
    std::string dialog;
  } cases[] = {
      {server.Url("/big"), "Loading error!\nThe file is too large."},
      {"ftp://127.0.0.1/names.txt", "Loading error!\nOnly http and https addresses can be loaded."},
  };
  for (const Case& c : cases) {
    bool done = false, ok = true;
    WebLoader::Start(*host, c.address, WebLoader::NamesLimits(), [&](platform::HttpResult& r) {
      ok = r.ok;
      done = true;
    });
    RunUntilDone(done);
    ASSERT_TRUE(done) << c.address;
    EXPECT_FALSE(ok) << c.address;
    EXPECT_EQ(Dialog(), c.dialog) << c.address;
    EXPECT_FALSE(LoadingScreen::isLoading()) << c.address;
    // Closing the box and running a frame lets the second case begin without the first case's
    // message on view.
    DialogBox::current->Ok_Click();
    engine.Frames(1);
  }
}

}  // namespace
