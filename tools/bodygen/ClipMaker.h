#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "Clip.h"
#include "Gait.h"

namespace bodygen {

// Small helpers for writing clips out of key poses.
struct ClipMaker {
  static Clip Make(const std::string& name, const std::string& file, float length,
                   std::initializer_list<std::pair<float, Pose>> keys, bool loop = false) {
    Clip c;
    c.name = name;
    c.file = file;
    c.length = length;
    c.loop = loop;
    for (const auto& [t, p] : keys) c.Keyed(t, p);
    return c;
  }
  // A held pose that breathes, for looping stances.
  static Clip Hold(const std::string& name, const std::string& file, const Pose& pose, float length) {
    Pose in = pose, out = pose;
    out.Add("Chest", {-1.5f, 0, 0}).Add("Head", {0, 4, 0});
    in.Add("Head", {0, -4, 0});
    return Make(name, file, length, {{0, in}, {length * 0.5f, out}}, true);
  }
  // Ends the clip back in the stance it started from, by the given time.
  static Clip& Settle(Clip& c, float at) {
    c.Keyed(at, Stance());
    if (at < c.length) c.Keyed(c.length, Stance());
    return c;
  }
};

}  // namespace bodygen
