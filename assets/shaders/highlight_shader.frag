// Covers the cells of the selected colour with a tint.
uniform sampler2D _MainTex;
uniform vec4 _CurrentColor;
uniform vec4 _Tint;

in vec2 v_uv;
out vec4 result;

void main() {
  vec4 difference = texture(_MainTex, v_uv) - _CurrentColor;
  result = vec4(_Tint.rgb, dot(difference, difference) < 4e-6 ? _Tint.a : 0.0);
}
