// The texel times the vertex colour.
uniform sampler2D _MainTex;

in vec2 v_uv;
in vec4 v_color;
out vec4 result;

void main() { result = texture(_MainTex, v_uv) * v_color; }
