// One face of a cube. It is drawn a pixel too large all round, and that rim fades out.
layout(location = 0) in vec3 center;
// -1 or 1 along each of the two axes that follow the face's own.
layout(location = 1) in vec2 corner;
// Alpha 0 shows the colour as a grey.
layout(location = 2) in vec4 color;
// The face's axis, its number, how free of neighbours this corner is, and whether the cube is open.
layout(location = 3) in vec4 data;

uniform mat4 _Matrix;
uniform vec3 _Facing;
uniform vec2 _ViewPixels;
// The number sheet's columns, and how strongly the numbers show.
uniform float _Columns;
uniform float _Blend;
// The highlighted number.
uniform float _Highlighted;
uniform vec3 _HighlightColor;

// xy: pixels from the face's centre. zw: the place in the number sheet.
out vec4 v_place;
out float v_light;
// Alpha: how dark the edges are.
flat out vec4 v_color;
// xy: pixels from the centre to the edges. z: the ink's opacity. w: whether the ink is white.
flat out vec4 v_face;

float Luminance(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec2 InPixels(vec3 direction) { return (mat3(_Matrix) * direction).xy * _ViewPixels * 0.5; }

// Numbers on top and underneath turn with the view, in quarter turns.
vec3 NumberUp(vec3 normal) {
  if (normal.y == 0.0) return vec3(0.0, 1.0, 0.0);
  bool looks_along_x = abs(_Matrix[0].z) > abs(_Matrix[2].z);
  return -normal.y * _Facing * (looks_along_x ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 0.0, 1.0));
}

vec2 PlaceInSheet(float number, vec3 normal, vec3 offset) {
  vec3 up = NumberUp(normal);
  vec2 in_cell = vec2(dot(offset, cross(normal, up)), dot(offset, up)) + 0.5;
  float columns = max(_Columns, 1.0);
  float row = floor((number - 0.5) / columns);
  return (vec2(number - 1.0 - row * columns, row) + in_cell) / columns;
}

// From above and from the viewer's left, wherever the viewer is.
float Light(vec3 normal) {
  if (normal.y != 0.0) return normal.y > 0.0 ? 1.0 : 0.79;
  return 0.86 - 0.085 * dot(normal, normalize(transpose(mat3(_Matrix))[0]));
}

void main() {
  vec3 axis = vec3(equal(vec3(round(data.x * 255.0)), vec3(0.0, 1.0, 2.0)));
  vec3 normal = axis * _Facing;
  vec3 u = axis.zxy, v = axis.yzx;
  float number = round(data.y * 255.0);
  float open = data.w;

  // The pixels between opposite edges. Seen edge-on, the rim would grow into a spike.
  vec2 u_pixels = InPixels(u), v_pixels = InPixels(v);
  vec2 lengths = max(vec2(length(u_pixels), length(v_pixels)), 1e-3);
  vec2 across = abs(determinant(mat2(u_pixels, v_pixels))) / lengths.yx;
  vec2 size = max(across, max(lengths * 0.3, 2.0));
  vec2 reach = corner * (0.5 + 1.0 / size);
  vec3 offset = reach.x * u + reach.y * v;

  vec3 base = color.rgb;
  if (color.a == 0.0) {
    base = number == _Highlighted ? _HighlightColor : vec3(min(Luminance(base) + 0.4, 1.0));
  }
  // Edges and numbers give way before they grow small enough to shimmer.
  float narrowest = min(across.x, across.y);
  float edges = mix(0.1, 0.26, open) * smoothstep(2.0, 14.0, narrowest);
  float ink = open * (1.0 - pow(1.0 - _Blend, 3.0)) * smoothstep(3.0, 9.0, narrowest);
  // On a face seen almost edge-on a number would be only a smear.
  ink *= smoothstep(0.12, 0.3, narrowest / max(lengths.x, lengths.y));

  v_place = vec4(reach * size, PlaceInSheet(number, normal, offset));
  v_light = Light(normal) * mix(0.76, 1.0, data.z);
  v_color = vec4(base, edges);
  v_face = vec4(size * 0.5, ink, float(Luminance(base) < 0.63));
  gl_Position = _Matrix * vec4(center + offset, 1.0);
}
