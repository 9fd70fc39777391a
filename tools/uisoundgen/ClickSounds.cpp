#include "ClickSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Wav.h"
#include "platform/Files.h"

namespace uisoundgen {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kFadeIn = 0.0008f;  // seconds: softens the very first sample without dulling the attack
constexpr float kFadeOut = 0.004f;  // also each note's release, so that notes join without a step

using Samples = std::vector<float>;

float Time(size_t i) { return static_cast<float>(i) / kRate; }

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// White noise from a fixed seed, for the contact at the start of a click.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : _state(seed) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state >> 8) / 8388608.0f - 1;
  }

 private:
  std::uint32_t _state;
};

// A tone whose frequency glides from f0 towards f1 at the given rate, by running phase.
class Glide {
 public:
  Glide(float f0, float f1, float rate) : _f0(f0), _f1(f1), _rate(rate) {}
  float Next(float t) {
    float f = _f1 + (_f0 - _f1) * std::exp(-t * _rate);
    _phase += 2 * kPi * f / kRate;
    return std::sin(_phase);
  }

 private:
  float _f0, _f1, _rate, _phase = 0;
};

void Normalize(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

void FadeEnds(Samples& s) {
  size_t in = std::min(s.size() / 2, static_cast<size_t>(kFadeIn * kRate));
  size_t out = std::min(s.size() / 2, static_cast<size_t>(kFadeOut * kRate));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

Samples Finish(Samples s, float peak) {
  FadeEnds(s);
  Normalize(s, peak);
  return s;
}

// A soft wooden tock: a falling mid tone over a low knock and a breath of contact noise.
Samples MenuClick() {
  Samples s = Silence(0.075f);
  Glide tone(1900, 1350, 90);
  Noise contact(3);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i);
    float knock = 0.5f * std::sin(2 * kPi * 520 * t) * std::exp(-t * 95);
    s[i] = tone.Next(t) * std::exp(-t * 70) + knock + 0.5f * contact.Next() * std::exp(-t * 900);
  }
  return Finish(std::move(s), 0.7f);
}

// A light, bright tick, shorter and quieter than the tock: it may repeat quickly on a stepper.
Samples SetClick() {
  Samples s = Silence(0.04f);
  Glide tone(3300, 2600, 160);
  Noise contact(7);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i);
    s[i] = tone.Next(t) * std::exp(-t * 150) + 0.45f * contact.Next() * std::exp(-t * 1500);
  }
  return Finish(std::move(s), 0.5f);
}

// Two quick rising notes a fifth apart: something was chosen.
Samples SelClick() {
  constexpr float kNotes[][2] = {{988, 0.05f}, {1480, 0.085f}};  // frequency, seconds
  Samples s;
  for (const auto& note : kNotes) {
    size_t start = s.size();
    s.resize(start + static_cast<size_t>(note[1] * kRate), 0.0f);
    for (size_t i = start; i < s.size(); ++i) {
      float t = Time(i - start), p = 2 * kPi * note[0] * t;
      float env = std::min(t / 0.003f, 1.0f) * std::min((note[1] - t) / kFadeOut, 1.0f) * std::exp(-t * 38);
      s[i] = (std::sin(p) + 0.18f * std::sin(2 * p)) * env;
    }
  }
  return Finish(std::move(s), 0.6f);
}
}  // namespace

std::vector<ClickSound> ClickSounds() {
  return {{"menu_click.wav", MenuClick()}, {"set_click.wav", SetClick()}, {"sel_click.wav", SelClick()}};
}

bool WriteSounds(const std::string& folder) {
  if (!platform::Files::CreateDirectories(folder)) return false;
  for (const ClickSound& sound : ClickSounds())
    platform::Files::WriteAtomically(folder + "/" + sound.file, EncodeWav(sound.samples, kRate));
  return true;
}

}  // namespace uisoundgen
