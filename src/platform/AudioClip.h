#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A sound in memory: 16-bit samples, one or two interleaved channels. Sources share clips.
class AudioClip {
  struct Passkey {};

 public:
  static constexpr int maxChannels = 2;
  static constexpr int minFrequency = 1000, maxFrequency = 192000;

  // A WAV file of the content folder ("sounds/whistle" or "sounds/whistle.wav"); null with a
  // logged reason when it is missing or damaged.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // WAV bytes (uncompressed PCM, 8 or 16 bits, mono or stereo); null with a logged reason.
  static std::shared_ptr<AudioClip> FromWav(const std::string& name, std::span<const std::uint8_t> bytes);
  // Samples in [-1, 1], channels interleaved; null with a logged reason on bad arguments.
  static std::shared_ptr<AudioClip> Create(const std::string& name, std::span<const float> samples, int channels,
                                           int frequency);

  AudioClip(Passkey, std::string name, std::vector<std::int16_t> data, int channels, int frequency);

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  int frequency() const { return _frequency; }
  int samples() const { return static_cast<int>(_data.size() / _channels); }  // per channel
  float length() const { return static_cast<float>(samples()) / _frequency; }  // seconds
  const std::vector<std::int16_t>& data() const { return _data; }
  // Unique for the run: the audio device's buffers are kept by it.
  std::uint64_t serial() const { return _serial; }

 private:
  std::string _name;
  std::vector<std::int16_t> _data;
  int _channels;
  int _frequency;
  std::uint64_t _serial;
};

}  // namespace platform
