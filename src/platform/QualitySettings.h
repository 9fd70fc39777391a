#pragma once

namespace platform {

// The rendering quality the game asks of the renderer: how many bones move a skinned vertex,
// multisampling, the texture resolution limit and anisotropic filtering, as last set.
class QualitySettings {
 public:
  enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };
  enum class AnisotropicFiltering { Disable, Enable, ForceEnable };

  static SkinWeights skinWeights() { return _settings.skinWeights; }
  static void SetSkinWeights(SkinWeights weights) { _settings.skinWeights = weights; }
  // Samples per pixel: 0 (off), 2, 4 or 8; other values are taken to the next lower of these.
  static int antiAliasing() { return _settings.antiAliasing; }
  static void SetAntiAliasing(int samples);
  // 0 full resolution, 1 half, 2 a quarter, 3 an eighth.
  static int masterTextureLimit() { return _settings.masterTextureLimit; }
  static void SetMasterTextureLimit(int limit);
  static AnisotropicFiltering anisotropicFiltering() { return _settings.anisotropicFiltering; }
  static void SetAnisotropicFiltering(AnisotropicFiltering filtering) { _settings.anisotropicFiltering = filtering; }
  // Start-up state again.
  static void Reset() { _settings = Settings{}; }

 private:
  struct Settings {
    SkinWeights skinWeights = SkinWeights::FourBones;
    int antiAliasing = 0;
    int masterTextureLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
  };
  static Settings _settings;
};

}  // namespace platform
