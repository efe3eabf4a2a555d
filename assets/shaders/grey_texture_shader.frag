// A picture in soft grey, with the colours of the player's progress over it.
uniform sampler2D _MainTex;
uniform sampler2D _ResTex;

in vec2 v_uv;
in vec4 v_color;
out vec4 result;

void main() {
  vec4 picture = texture(_MainTex, v_uv);
  vec4 progress = texture(_ResTex, v_uv);
  float luminance = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
  // White is never coloured, so it stays white.
  float grey = luminance > 0.999 ? 1.0 : 0.42 + 0.5 * luminance;
  vec4 under = vec4(vec3(grey), picture.a);
  result = mix(under, vec4(progress.rgb, 1.0), progress.a) * v_color;
}
