// A shaded face with fine edges and its number. The vertex stage explains the inputs.
uniform sampler2D _MainTex;

in vec4 v_place;
in float v_light;
flat in vec4 v_color;
flat in vec4 v_face;
out vec4 result;

const vec3 kDarkInk = vec3(0.14, 0.12, 0.22);
// Slanted faces would take a blurred level of the sheet.
const float kSharpen = -0.8;

void main() {
  vec2 inside = v_face.xy - abs(v_place.xy);
  float edge = max(1.0 - abs(min(inside.x, inside.y)) * 0.8, 0.0);
  vec3 color = v_color.rgb * v_light * (1.0 - v_color.a * edge);
#ifdef NUMBERS
  float ink = texture(_MainTex, v_place.zw, kSharpen).a * v_face.z;
  color = mix(color, mix(kDarkInk, vec3(1.0), v_face.w), ink);
#endif
  vec2 covered = clamp(inside + 1.0, 0.0, 1.0);
  result = vec4(color, covered.x * covered.y);
}
