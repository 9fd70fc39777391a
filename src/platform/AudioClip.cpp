/*
 * Turns WAV bytes or float samples into clips of 16-bit samples. Load reads the content file and
 * hands it to FromWav, which finds the chunks, checks the format and only then decodes; Create
 * checks its arguments and converts floats. Failures go through Refuse, which logs the reason and
 * gives null.
 */
#include "platform/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "platform/Content.h"
#include "platform/Log.h"

namespace platform {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

// Atomic, so clips made on different threads still get different serials; the first is 1.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// The readers here don't check bounds; callers make sure that the bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> b, size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }
std::uint32_t U32(std::span<const std::uint8_t> b, size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
bool Tag(std::span<const std::uint8_t> b, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct WavFormat {
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t frequency = 0;
};

struct WavChunks {
  std::optional<WavFormat> format;
  std::span<const std::uint8_t> data;
  bool hasData = false;
};

// The 16 bytes checked for cover every field read below. An extensible chunk under 26 bytes keeps
// its extensible code, which CheckFormat then refuses.
std::optional<WavFormat> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk is too short";
    return std::nullopt;
  }
  WavFormat f;
  f.format = U16(chunk, 0);
  f.channels = U16(chunk, 2);
  f.frequency = U32(chunk, 4);
  f.blockAlign = U16(chunk, 12);
  f.bits = U16(chunk, 14);
  // The extensible header names its real format in the first two bytes of a sub-format id.
  if (f.format == kFormatExtensible && chunk.size() >= 26) f.format = U16(chunk, 24);
  return f;
}

// Walks the chunks in file order and skips unknown ones. A repeated chunk replaces the earlier
// one, and fewer than 8 bytes left at the end are ignored. The data span points into bytes, which
// must outlive it.
bool ReadChunks(std::span<const std::uint8_t> bytes, WavChunks& out, std::string& error) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return false;
  }
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = U32(bytes, at + 4);
    size_t body = at + 8;
    // Comparing with what is left, rather than adding size to body, can't overflow.
    if (size > bytes.size() - body) {
      error = "a chunk runs past the end of the file (truncated?)";
      return false;
    }
    auto chunk = bytes.subspan(body, size);
    if (Tag(bytes, at, "fmt ") && !(out.format = ReadFormat(chunk, error))) return false;
    if (Tag(bytes, at, "data")) {
      out.data = chunk;
      out.hasData = true;
    }
    // A chunk of 3 bytes takes 8 + 3 + 1 = 12, so the next header starts 12 bytes on.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!out.format) error = "no format chunk";
  else if (!out.hasData) error = "no data chunk";
  return out.format && out.hasData;
}

// Success is an error still empty, so it must come in empty. The order matters: once channels and
// bits are known to be good, a matching blockAlign can't be zero, and the remainder at the end is
// well defined. Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes a frame.
bool CheckFormat(const WavFormat& f, size_t dataBytes, std::string& error) {
  if (f.format != kFormatPcm) error = "compressed format " + std::to_string(f.format) + " is not supported";
  else if (f.channels < 1 || f.channels > AudioClip::maxChannels)
    error = std::to_string(f.channels) + " channels (only mono and stereo)";
  else if (f.bits != 8 && f.bits != 16) error = std::to_string(f.bits) + "-bit samples (only 8 and 16)";
  else if (f.frequency < AudioClip::minFrequency || f.frequency > AudioClip::maxFrequency)
    error = "sample rate " + std::to_string(f.frequency) + " Hz is out of range";
  else if (f.blockAlign != f.channels * f.bits / 8) error = "frame size does not match the format";
  else if (dataBytes == 0) error = "no samples";
  else if (dataBytes % f.blockAlign != 0) error = "the data ends inside a frame";
  return error.empty();
}

// Relies on CheckFormat having passed. WAV stores 8-bit samples unsigned around 128, so 0 becomes
// -32768, 128 becomes 0 and 255 becomes 32512; 16-bit samples are already signed.
std::vector<std::int16_t> Decode(const WavFormat& f, std::span<const std::uint8_t> data) {
  std::vector<std::int16_t> out(data.size() / (f.bits / 8));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = f.bits == 8 ? std::int16_t((data[i] - 128) * 256) : std::int16_t(U16(data, 2 * i));
  return out;
}

std::shared_ptr<AudioClip> Refuse(const std::string& name, const std::string& reason) {
  Log::Error("sound " + name + " not loaded: " + reason);
  return nullptr;
}
}  // namespace

// Public so that make_shared can call it, with the private Passkey type marking it as meant for
// the factories. It checks nothing: samples() and length() divide by channels and frequency, which
// the factories have checked.
AudioClip::AudioClip(Passkey, std::string name, std::vector<std::int16_t> data, int channels, int frequency)
    : _name(std::move(name)), _data(std::move(data)), _channels(channels), _frequency(frequency),
      _serial(NextSerial()) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::string file = path.ends_with(".wav") ? path : path + ".wav";
  auto bytes = Content::ReadBytes(file);
  if (!bytes) return Refuse(path, "no such file in the content folder (" + file + ")");
  return FromWav(path, *bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, std::span<const std::uint8_t> bytes) {
  WavChunks chunks;
  std::string error;
  if (!ReadChunks(bytes, chunks, error) || !CheckFormat(*chunks.format, chunks.data.size(), error))
    return Refuse(name, error);
  const WavFormat& f = *chunks.format;
  return std::make_shared<AudioClip>(Passkey{}, name, Decode(f, chunks.data), f.channels, int(f.frequency));
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, std::span<const float> samples, int channels,
                                             int frequency) {
  if (channels < 1 || channels > maxChannels) return Refuse(name, std::to_string(channels) + " channels");
  if (frequency < minFrequency || frequency > maxFrequency)
    return Refuse(name, "sample rate " + std::to_string(frequency) + " Hz is out of range");
  // The channel count was checked above, so the remainder never divides by zero.
  if (samples.empty() || samples.size() % channels != 0)
    return Refuse(name, "the sample count is not a positive multiple of the channel count");
  std::vector<std::int16_t> data(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN and infinities become silence, since clamp would let NaN through to the integer
    // conversion. Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
    float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    data[i] = static_cast<std::int16_t>(std::lround(s * 32767));
  }
  return std::make_shared<AudioClip>(Passkey{}, name, std::move(data), channels, frequency);
}

}  // namespace platform

