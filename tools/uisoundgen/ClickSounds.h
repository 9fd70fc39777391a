#pragma once
#include <string>
#include <vector>

namespace uisoundgen {

// One synthesised interface sound: its file name under the sounds folder and its samples.
struct ClickSound {
  std::string file;
  std::vector<float> samples;
};

constexpr int kRate = 44100;

// The three click sounds of the interface: "menu_click.wav" (a button that opens or leaves a
// screen), "set_click.wav" (a setting stepped or toggled) and "sel_click.wav" (an item chosen).
// Every call gives the same samples.
std::vector<ClickSound> ClickSounds();

// Writes them as WAV files into folder; false when the folder cannot be made, an exception when
// a file cannot be written.
bool WriteSounds(const std::string& folder);

}  // namespace uisoundgen
