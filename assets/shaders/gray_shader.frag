// The open cells of a picture in greys that are light enough to read numbers on. As _Alpha falls
// they fade into the white paper.
uniform sampler2D _MainTex;
uniform float _Alpha;

in vec2 v_uv;
out vec4 result;

void main() {
  float luminance = dot(texture(_MainTex, v_uv).rgb, vec3(0.299, 0.587, 0.114));
  result = vec4(vec3(mix(1.0, mix(0.5, 0.95, luminance), _Alpha)), 1.0);
}
