// The frame and the number of each cell, the number in the vertex colour.
// A texel for each cell: its digits from the left, and one more than their count (0: no frame).
uniform sampler2D _MainTex;
// The ten digits as distance fields; see digit_sheet.h.
uniform sampler2D _Digits;
uniform vec2 _Cells;
uniform float _CellPixels;
uniform vec4 _BorderColor;

in vec2 v_uv;
in vec4 v_color;
out vec4 result;

const float kDigitWidth = 0.625;

void main() {
  vec2 place = v_uv * _Cells;
  vec2 from_centre = fract(place) - 0.5;
  vec4 cell = round(texelFetch(_MainTex, ivec2(place), 0) * 255.0);
  float count = cell.a - 1.0;

  // The type size as a share of the cell. Small cells give their number more of their room.
  float em = min(mix(0.7, 0.52, smoothstep(14.0, 44.0, _CellPixels)), 1.24 / max(count, 1.0));
  vec2 in_text = from_centre / (em * vec2(kDigitWidth, 1.0)) + vec2(count / 2.0, 0.5);
  float digit = in_text.x < 1.0 ? cell.r : in_text.x < 2.0 ? cell.g : cell.b;
  vec2 in_sheet = vec2((digit + fract(in_text.x)) / 10.0, in_text.y);
  float pixels_inside = (textureLod(_Digits, in_sheet, 0.0).a - 0.5) / 2.0 * em * _CellPixels;
  bool on_text = in_text.x > 0.0 && in_text.x < count && abs(in_text.y - 0.5) < 0.5;
  float ink = on_text ? clamp(pixels_inside + 0.55, 0.0, 1.0) : 0.0;

  // Each cell draws its half of a line. Weighing pixels by how much of them the line covers keeps
  // it equally dark wherever it falls, so the grid does not shimmer while it moves.
  float to_edge = (0.5 - max(abs(from_centre.x), abs(from_centre.y))) * _CellPixels;
  float half_line = max(0.5, _CellPixels / 60.0);
  float frame = clamp(half_line + 0.5 - to_edge, 0.0, 1.0) * min(cell.a, 1.0) * _BorderColor.a;

  result = ink > frame ? vec4(v_color.rgb, ink) : vec4(_BorderColor.rgb, frame);
  result.a *= v_color.a;
}
