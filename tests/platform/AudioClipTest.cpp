/*
 * Builds WAV files in memory, damages them one property at a time and checks what AudioClip makes
 * of them. Wav holds the settings of a small valid file and turns them into bytes, which go
 * straight to FromWav or through a temporary content folder to Load. Good files must give exact
 * 16-bit samples, and damaged ones a null clip instead of a partial one. Clips made from float
 * samples are checked for clamping and for refused arguments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Content.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// The defaults describe a valid file: mono, 16 bits, 8000 Hz, two samples. A test changes just
// what it is about, so a refusal can be traced to that change.
struct Wav {
  std::uint16_t format = 1, channels = 1, bits = 16;
  std::uint32_t rate = 8000;
  std::vector<std::uint8_t> data = {0, 0, 1, 0};
  // Used both as the size written in the chunk header and as the length the body is cut or filled
  // to. With 10, the body ends inside the byte rate.
  int fmtSize = 16;
  bool withFormat = true, withData = true;
  std::int64_t dataSizeChange = 0;  // a header that lies about the data's size
  bool oddChunkFirst = false;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> b;
    // Writes the low n bytes, lowest first, as WAV wants: 8000 is 0x1f40 and becomes 40 1f 00 00.
    auto put = [](std::vector<std::uint8_t>& to, std::uint64_t v, int n) {
      for (int i = 0; i < n; ++i) to.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
      for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    // The RIFF size stays 0 even in the valid cases, so they decode only if the reader does not
    // depend on it.
    put(b, 0, 4);
    tag("WAVE");
    if (oddChunkFirst) {
      tag("LIST");
      // The size says 3 while 4 bytes follow. A reader that skips just 3 lands on the padding and
      // misses the next chunk.
      put(b, 3, 4);
      b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to an even size
    }
    if (withFormat) {
      // Bytes in one frame: 2 channels of 16 bits give 4.
      std::uint16_t align = std::uint16_t(channels * bits / 8);
      std::vector<std::uint8_t> body;
      put(body, format, 2), put(body, channels, 2), put(body, rate, 4), put(body, rate * align, 4);
      put(body, align, 2), put(body, bits, 2);
      body.resize(fmtSize, 0);
      // The sub-format follows 16 basic bytes, a 2-byte extension size, 2 bytes of valid bits and
      // a 4-byte channel mask, so it starts at 24.
      if (format == 0xfffe && fmtSize >= 26) body[24] = 1;  // sub-format: PCM
      tag("fmt ");
      put(b, fmtSize, 4);
      b.insert(b.end(), body.begin(), body.end());
    }
    if (withData) {
      tag("data");
      // Signed arithmetic lets the change go either way. With 4 bytes of data and 0xfffffff0
      // added, the header says 0xfffffff4, which would wrap around if added to an offset in 32
      // bits.
      put(b, std::uint64_t(std::int64_t(data.size()) + dataSizeChange), 4);
      b.insert(b.end(), data.begin(), data.end());
    }
    return b;
  }
};

TEST(AudioClipTest, PcmWavFilesDecodeToSixteenBitSamples) {
  struct Case {
    const char* name;
    Wav wav;
    std::vector<std::int16_t> samples;
    int channels;
  };
  Wav mono16;
  mono16.data = {0x00, 0x00, 0xff, 0x7f, 0x00, 0x80};
  Wav mono8;
  mono8.bits = 8;
  // 8-bit samples are unsigned with silence at 128: (255 - 128) * 256 = 32512 and (0 - 128) * 256
  // = -32768.
  mono8.data = {128, 255, 0};
  Wav stereo16 = mono16;
  stereo16.channels = 2;
  stereo16.data = {1, 0, 2, 0, 3, 0, 4, 0};
  Wav extensible = mono16;
  extensible.format = 0xfffe;
  extensible.fmtSize = 40;
  Wav padded = mono16;
  padded.oddChunkFirst = true;
  const Case cases[] = {
      {"16-bit mono", mono16, {0, 32767, -32768}, 1},
      {"8-bit mono", mono8, {0, 32512, -32768}, 1},
      {"16-bit stereo", stereo16, {1, 2, 3, 4}, 2},
      {"extensible header", extensible, {0, 32767, -32768}, 1},
      {"odd-sized chunk before the data", padded, {0, 32767, -32768}, 1},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav(c.name, c.wav.Bytes());
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->data(), c.samples) << c.name;
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
    EXPECT_EQ(clip->frequency(), 8000) << c.name;
    // Length counts frames, not samples: the stereo case has 4 / 2 = 2 frames, or 0.00025 s.
    EXPECT_FLOAT_EQ(clip->length(), float(c.samples.size() / c.channels) / 8000) << c.name;
  }
}

TEST(AudioClipTest, DamagedWavFilesGiveNull) {
  auto with = [](auto change) {
    Wav w;
    change(w);
    return w.Bytes();
  };
  auto truncated = Wav().Bytes();
  truncated.resize(truncated.size() - 1);
  std::vector<std::uint8_t> notWave = Wav().Bytes();
  notWave[8] = 'X';
  // Where the channels or bits change, the data is resized to one whole frame (3 * 2 bytes, or 3
  // bytes), so the refusal is not owed to a partial frame. The case that ends inside a frame has 3
  // bytes where a frame takes 2.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"only a header", {'R', 'I', 'F', 'F'}},
      {"not WAVE", notWave},
      {"truncated data", truncated},
      {"data size beyond the file", with([](Wav& w) { w.dataSizeChange = 1000; })},
      {"data size near 4 GiB", with([](Wav& w) { w.dataSizeChange = 0xfffffff0; })},
      {"no format", with([](Wav& w) { w.withFormat = false; })},
      {"no data", with([](Wav& w) { w.withData = false; })},
      {"short format", with([](Wav& w) { w.fmtSize = 10; })},
      {"float samples", with([](Wav& w) { w.format = 3; })},
      {"compressed", with([](Wav& w) { w.format = 85; })},
      {"three channels", with([](Wav& w) { w.channels = 3, w.data.resize(6); })},
      {"no channels", with([](Wav& w) { w.channels = 0; })},
      {"24-bit", with([](Wav& w) { w.bits = 24, w.data.resize(3); })},
      {"zero sample rate", with([](Wav& w) { w.rate = 0; })},
      {"ends inside a frame", with([](Wav& w) { w.data = {1, 2, 3}; })},
      {"no samples", with([](Wav& w) { w.data.clear(); })},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(AudioClip::FromWav(name, bytes), nullptr) << name;
}

TEST(AudioClipTest, ClipsFromContentAndFromSamples) {
  TempDir content;
  // The content root is shared by the whole process. It is put back below, or later tests would
  // look in this test's temporary folder.
  std::string old = Content::root();
  Content::SetRoot(content.str());
  auto bytes = Wav().Bytes();
  content.Write("sounds/click.wav", std::string(bytes.begin(), bytes.end()));
  EXPECT_NE(AudioClip::Load("sounds/click"), nullptr);
  EXPECT_NE(AudioClip::Load("sounds/click.wav"), nullptr);
  EXPECT_EQ(AudioClip::Load("sounds/missing"), nullptr);
  Content::SetRoot(old);

  // Six values in two channels are 3 frames. Values are clamped to -1..1 and scaled by 32767, so
  // 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767.
  const float samples[] = {0.0f, 0.5f, -1.0f, 2.0f, -7.0f, 1e30f};
  auto clip = AudioClip::Create("made", samples, 2, 22050);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{0, 16384, -32767, 32767, -32767, 32767})) << "clamped";
  EXPECT_NE(clip->serial(), AudioClip::Create("again", samples, 2, 22050)->serial());
  EXPECT_EQ(AudioClip::Create("odd", samples, 4, 22050), nullptr);
  EXPECT_EQ(AudioClip::Create("rate", samples, 1, 10), nullptr);
  EXPECT_EQ(AudioClip::Create("empty", {}, 1, 22050), nullptr);
}

}  // namespace
