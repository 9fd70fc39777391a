#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MeshBuilder.h"

namespace bodygen {

// The two head templates (for the lighter and the darker skin tones): the head with its face, the
// hair styles "h1" to "h15" as children, the "eyelids" and the legacy "blink" clip. The head is
// put on the head bone turned by the head rotation (Euler -90, 0, 90), so its meshes are stored
// turned back by it.
class HeadModel {
 public:
  enum class Face { Narrow, Broad };
  static constexpr int kHairStyles = 15;
  static constexpr float kBlinkLength = 0.16f;

  static std::vector<std::uint8_t> Build(Face face);
  // A point of the head's surface in the head bone's space (y up, facing +z), by the texture
  // coordinates that also place the face's features on the head textures.
  static Vector3 Surface(Face face, float u, float v);
  // Where the painted features lie on the head textures.
  struct Features {
    // The eyes lie half-way up the head, as the eye bones do; nose, mouth and chin below them.
    static constexpr float eyeU = 0.068f, eyeV = 0.5f, browV = 0.56f, noseV = 0.425f, mouthV = 0.33f;
    static constexpr float chinV = 0.18f, cheekV = 0.4f, earV = 0.45f;
  };
  static Quaternion HeadRotation();
  static const std::vector<std::string>& HairNames();
  // The meshes as stored (turned back by the head rotation).
  static MeshBuilder HeadMesh(Face face);
  static MeshBuilder HairMesh(Face face, int style);

 private:
  static MeshBuilder EyelidMesh(Face face);
};

}  // namespace bodygen
