#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Canvas.h"
#include "platform/Files.h"

namespace stadiumgen {

namespace {
constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

float Time(size_t i) { return static_cast<float>(i) / kRate; }

// One-pole low-pass of white noise, as a cheap colour for thuds and crowds.
class Noise {
 public:
  Noise(std::uint32_t seed, float cutoff) : _rng(seed), _k(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
  float Next() {
    _y += _k * ((_rng.Unit() * 2 - 1) - _y);
    return _y;
  }

 private:
  Rng _rng;
  float _k, _y = 0;
};

// A resonant band around f (a two-pole filter), for formants and rattles.
class Band {
 public:
  Band(float f, float q) {
    float w = 2 * kPi * f / kRate, r = std::exp(-w / (2 * q));
    _a1 = 2 * r * std::cos(w);
    _a2 = -r * r;
    _g = 1 - r;
  }
  float Next(float x) {
    float y = _g * x + _a1 * _y1 + _a2 * _y2;
    _y2 = _y1;
    _y1 = y;
    return y;
  }

 private:
  float _a1, _a2, _g, _y1 = 0, _y2 = 0;
};

void Normalize(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

// Fades both ends over a few milliseconds so that no clip starts or stops with a click.
void Edges(Samples& s, float seconds = 0.004f) {
  size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

bool WriteWav(const std::string& path, Samples s, float peak) {
  Normalize(s, peak);
  Edges(s);
  std::vector<std::uint8_t> out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  tag("RIFF");
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (float v : s) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  platform::Files::WriteAtomically(path, out);
  return true;
}

// A leather ball struck: a short falling thump over a click of noise.
Samples Kick(std::uint32_t seed, float pitch) {
  Samples s = Silence(0.28f);
  Noise click(seed, 3500);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i);
    float f = pitch * (1 + 1.6f * std::exp(-t * 40));
    phase += 2 * kPi * f / kRate;
    s[i] = std::sin(phase) * std::exp(-t * 22) + click.Next() * 2.5f * std::exp(-t * 120);
  }
  return s;
}

// A hollow metal frame: inharmonic partials ringing down after a sharp strike.
Samples Post() {
  Samples s = Silence(1.4f);
  const float partials[][3] = {{410, 1.0f, 3.0f}, {1093, 0.6f, 4.5f}, {1912, 0.4f, 6.5f}, {2874, 0.25f, 9}, {3961, 0.15f, 12}};
  Noise hit(7, 6000);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i), v = hit.Next() * 1.5f * std::exp(-t * 90);
    for (auto& p : partials) v += p[1] * std::sin(2 * kPi * p[0] * t) * std::exp(-t * p[2]);
    s[i] = v;
  }
  return s;
}

// A plastic board knocked: a dull body tone and a short rattle.
Samples Board() {
  Samples s = Silence(0.5f);
  Noise n(11, 1800);
  Band rattle(620, 6);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i);
    float body = std::sin(2 * kPi * 150 * t) * std::exp(-t * 14);
    float knock = n.Next();  // two draws in a fixed order, whichever compiler builds the tool
    float hiss = n.Next();
    s[i] = body + rattle.Next(knock) * 6 * std::exp(-t * 25) + hiss * std::exp(-t * 60);
  }
  return s;
}

// The ball in the net: a swish of rope noise swelling and dying away.
Samples Net(std::uint32_t seed, float length) {
  Samples s = Silence(length);
  Noise n(seed, 5000);
  Band swish(2400, 1.5f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i);
    float env = (1 - std::exp(-t * 30)) * std::exp(-t * 4.5f);
    s[i] = swish.Next(n.Next()) * env;
  }
  return s;
}

// A referee's pea whistle: a bright tone warbled by the pea, in blasts of the given lengths.
Samples Whistle(std::initializer_list<float> blasts) {
  Samples s;
  Noise breath(61, 6000);
  for (float length : blasts) {
    size_t start = s.size();
    s.resize(start + static_cast<size_t>(length * kRate), 0.0f);
    float phase = 0;
    for (size_t i = start; i < s.size(); ++i) {
      float t = Time(i - start);
      float warble = 1 + 0.03f * std::sin(2 * kPi * 28 * t);
      phase += 2 * kPi * 2950 * warble / kRate;
      float env = std::min(t * 60, 1.0f) * std::min((length - t) * 40, 1.0f);
      s[i] = (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.15f * breath.Next()) * env;
    }
    s.resize(s.size() + static_cast<size_t>(0.18f * kRate), 0.0f);
  }
  return s;
}

// Many voices far away: coloured noise through a few vowel formants, slowly swelling.
Samples Crowd(std::uint32_t seed, float length, float swell, float excitement) {
  Samples s = Silence(length);
  Noise n(seed, 2500);
  Rng rng(seed * 31 + 5);
  Band f1(500 + 200 * excitement, 2.5f), f2(1100 + 300 * excitement, 3), f3(2500, 4);
  float wobble[4];
  for (float& w : wobble) w = rng.Range(0.1f, 0.6f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Time(i), x = n.Next();
    float mod = 1 + 0.18f * std::sin(2 * kPi * wobble[0] * t) + 0.12f * std::sin(2 * kPi * wobble[1] * t + 1.3f) +
                0.08f * std::sin(2 * kPi * wobble[2] * t + 2.1f);
    float env = 1;
    if (swell > 0) {
      float u = t / length;
      env = std::min(u * 6, 1.0f) * (1 - u * u) * (1 + swell * std::sin(kPi * std::min(u * 1.6f, 1.0f)));
    }
    s[i] = (f1.Next(x) * 1.2f + f2.Next(x) + f3.Next(x) * 0.5f + x * 0.3f) * mod * env;
  }
  // The loop's ends meet: the last half second fades into the first.
  if (swell <= 0) {
    size_t k = static_cast<size_t>(0.5f * kRate);
    for (size_t i = 0; i < k && i < s.size() / 2; ++i) {
      float a = static_cast<float>(i) / static_cast<float>(k);
      s[i] = s[i] * a + s[s.size() - k + i] * (1 - a);
    }
    s.resize(s.size() - k);
  }
  return s;
}
}  // namespace

bool WriteSounds(const std::string& folder) {
  platform::Files::CreateDirectories(folder);
  bool ok = true;
  ok &= WriteWav(folder + "/kick1.wav", Kick(1, 95), 0.9f);
  ok &= WriteWav(folder + "/kick2.wav", Kick(2, 110), 0.9f);
  ok &= WriteWav(folder + "/kick3.wav", Kick(3, 82), 0.9f);
  ok &= WriteWav(folder + "/post.wav", Post(), 0.8f);
  ok &= WriteWav(folder + "/board.wav", Board(), 0.8f);
  ok &= WriteWav(folder + "/net1.wav", Net(21, 0.7f), 0.7f);
  ok &= WriteWav(folder + "/net2.wav", Net(22, 0.9f), 0.7f);
  ok &= WriteWav(folder + "/crowd1.wav", Crowd(31, 6.5f, 0, 0), 0.5f);
  ok &= WriteWav(folder + "/crowd2.wav", Crowd(32, 6.5f, 0, 0.2f), 0.5f);
  ok &= WriteWav(folder + "/reaction1.wav", Crowd(41, 2.2f, 1.5f, 0.6f), 0.8f);
  ok &= WriteWav(folder + "/reaction2.wav", Crowd(42, 2.6f, 1.2f, 0.4f), 0.8f);
  ok &= WriteWav(folder + "/goal_high.wav", Crowd(51, 4.5f, 2.5f, 1), 0.95f);
  ok &= WriteWav(folder + "/goal_low.wav", Crowd(52, 3.5f, 1.2f, 0.7f), 0.7f);
  ok &= WriteWav(folder + "/whistle_short.wav", Whistle({0.22f}), 0.8f);
  ok &= WriteWav(folder + "/whistle_long.wav", Whistle({0.9f}), 0.8f);
  ok &= WriteWav(folder + "/whistle_halftime.wav", Whistle({0.6f, 0.9f}), 0.8f);
  ok &= WriteWav(folder + "/whistle_fulltime.wav", Whistle({0.5f, 0.5f, 1.2f}), 0.8f);
  return ok;
}

}  // namespace stadiumgen
