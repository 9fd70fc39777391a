/*
 * Holds the GLSL text of the built-in programs as raw strings that cannot compile until Shader
 * puts its header in front. One mesh vertex and fragment pair serves several shaders, with LIT,
 * SHADOWS, KIT and SKINNED switching blocks in or out. Inputs must keep the names Shader binds to
 * slots, and each output read by a fragment stage must match its vertex stage in name and type.
 */
#pragma once

namespace platform {

// The built-in GLSL ES sources; Shader prepends the version line, precision and defines.
struct ShaderSources {
  // Skinning replaces position and normal before uModel is applied, so uModel must not repeat a
  // transform the bones already contain. _MainTex_ST scales by xy, then shifts by zw: (2, 2, 0.5,
  // 0) takes (0.25, 0.5) to (1, 1). uShadowMatrix must lead to the 0 to 1 range of a texture, not
  // to clip space, because the fragment stage samples with the result directly.
  static constexpr const char* meshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aTexCoord;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 _MainTex_ST;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec4 vShadowCoord;
#endif
void main() {
  vec3 position = aPosition;
  vec3 normal = aNormal;
#ifdef SKINNED
  SkinVertex(position, normal);
#endif
  vec4 world = uModel * vec4(position, 1.0);
  vNormal = mat3(uNormalMatrix) * normal;
  vUV = aTexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
#ifdef SHADOWS
  vShadowCoord = uShadowMatrix * world;
#endif
}
)";

  // Prepended to the vertex stage of SKINNED variants. Each bone is three rows of its
  // mesh-to-world matrix; uSkinBones (1, 2 or 4) is how many of a vertex's influences count,
  // heaviest first.
  static constexpr const char* skinningVertex = R"(
in vec4 aBoneIndices;
in vec4 aBoneWeights;
uniform vec4 uBones[192];
uniform int uSkinBones;
void SkinVertex(inout vec3 position, inout vec3 normal) {
  vec4 w = aBoneWeights;
  if (uSkinBones < 4) w.zw = vec2(0.0);
  if (uSkinBones < 2) w.y = 0.0;
  w /= max(w.x + w.y + w.z + w.w, 1e-5);
  vec4 r0 = vec4(0.0), r1 = vec4(0.0), r2 = vec4(0.0);
  for (int i = 0; i < 4; ++i) {
    int b = int(aBoneIndices[i]) * 3;
    r0 += uBones[b] * w[i];
    r1 += uBones[b + 1] * w[i];
    r2 += uBones[b + 2] * w[i];
  }
  vec4 p = vec4(position, 1.0);
  position = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
  normal = vec3(dot(r0.xyz, normal), dot(r1.xyz, normal), dot(r2.xyz, normal));
}
)";

  // Picture, _Color and vertex colour are multiplied first, then the kit tint, then light; tint
  // and light leave alpha alone. uLightDirection points away from the light, hence the minus.
  // Shadow dims only the directional part, so ambient remains. Points outside the map count as
  // lit, and the bias moves the compared depth towards the light so that surfaces do not shade
  // themselves. With strength 0.6 and soft taps averaging 0.5, ShadowLight gives 0.7. An opaque
  // mask of (0.25, 0.5, 0) mixes a quarter of _Color1, half of _Color2 and a quarter of _Color4.
  static constexpr const char* meshFragment = R"(
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
#ifdef SHADOWS
// The light's depth map: x of uShadowParams is the texel size, y the depth bias, z 1 for soft
// edges and 0 for hard ones. Soft edges take four filtered taps half a texel around the point:
// together a tent over 3 × 3 texels, as soft as nine taps a texel apart at under half the cost
// on the large surfaces.
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec4 uShadowParams;
in vec4 vShadowCoord;
float ShadowLight() {
  if (uShadowStrength <= 0.0) return 1.0;
  vec3 c = vShadowCoord.xyz / vShadowCoord.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float depth = c.z - uShadowParams.y;
  float lit = 0.0;
  if (uShadowParams.z > 0.5) {
    float h = 0.5 * uShadowParams.x;
    lit = texture(uShadowMap, vec3(c.xy + vec2(-h, -h), depth)) + texture(uShadowMap, vec3(c.xy + vec2(h, -h), depth)) +
          texture(uShadowMap, vec3(c.xy + vec2(-h, h), depth)) + texture(uShadowMap, vec3(c.xy + vec2(h, h), depth));
    lit *= 0.25;
  } else {
    lit = texture(uShadowMap, vec3(c.xy, depth));
  }
  return mix(1.0, lit, uShadowStrength);
}
#endif
#ifdef KIT
// Kit compositing: the mask's red, green and blue select _Color1 to _Color3 and what none of
// them covers takes _Color4; where the mask is transparent (or absent) the picture shows as it is.
uniform sampler2D _MaskTex;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
vec3 KitTint(vec4 mask) {
  float rest = max(1.0 - mask.r - mask.g - mask.b, 0.0);
  vec3 tint = mask.r * _Color1.rgb + mask.g * _Color2.rgb + mask.b * _Color3.rgb + rest * _Color4.rgb;
  return mix(vec3(1.0), tint, mask.a);
}
#endif
void main() {
  vec4 base = texture(_MainTex, vUV) * _Color * vColor;
#ifdef KIT
  base.rgb *= KitTint(texture(_MaskTex, vUV));
#endif
#ifdef LIT
  float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
#ifdef SHADOWS
  facing *= ShadowLight();
#endif
  base.rgb *= uAmbient.rgb + uLightColor.rgb * facing;
#endif
  fragColor = base;
}
)";

  // Depth only: the light's view of the shadow casters, drawn with the mesh vertex source.
  static constexpr const char* shadowCasterFragment = R"(
void main() {}
)";

  // aLocal is measured from the rectangle's centre in the units of aShape, and aShape must be
  // equal at all corners of a quad to survive interpolation. For half sizes 50 and 20 with radius
  // 10, the fragment stage finds distance 0 at (50, 0) and halves alpha there; at the corner (50,
  // 20) the distance is about 4.1, so at one unit per pixel nothing shows.
  static constexpr const char* uiVertex = R"(
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
in vec2 aLocal;
in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUV = aTexCoord;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

  // Shape: half width, half height and corner radius of a rounded rectangle in layout units
  // (radius 0: a plain quad); the distance to its edge gives a one-pixel soft border.
  static constexpr const char* uiFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUV) * vColor;
  float r = vShape.z;
  if (r > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float w = max(fwidth(d), 1e-4);
    c.a *= clamp(0.5 - d / w, 0.0, 1.0);
  }
  fragColor = c;
}
)";

  // Takes positions already in clip space: a quad from -1 to 1 fills the viewport without any
  // matrix.
  static constexpr const char* blitVertex = R"(
in vec3 aPosition;
in vec2 aTexCoord;
out vec2 vUV;
void main() {
  vUV = aTexCoord;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

  // An opaque white _Color copies the picture unchanged.
  static constexpr const char* blitFragment = R"(
in vec2 vUV;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUV) * _Color; }
)";
};

}  // namespace platform
