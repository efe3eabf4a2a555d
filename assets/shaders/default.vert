// Serves every shader that has no vertex stage of its own.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 _Matrix;
uniform vec2 _MainTexScale;

out vec2 v_uv;
out vec4 v_color;

void main() {
  v_uv = uv * _MainTexScale;
  v_color = color;
  gl_Position = _Matrix * vec4(position, 1.0);
}
