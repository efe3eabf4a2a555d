// Repeats the texture RepeatX times across and RepeatY times up.
uniform sampler2D _MainTex;
uniform float RepeatX;
uniform float RepeatY;

in vec2 v_uv;
in vec4 v_color;
out vec4 result;

void main() { result = texture(_MainTex, fract(v_uv * vec2(RepeatX, RepeatY))) * v_color; }
