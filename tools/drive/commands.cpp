/*
 * Turns a line of text into a call on the driver and gives the answer as one line of JSON. Run
 * splits the line into a name and words and looks for the table entry that fits both the name and
 * the number of words. The entry's function reads its arguments from the Call and adds its results
 * to the reply there. A std::runtime_error thrown on the way becomes a reply with ok set to false.
 */
#include "drive/commands.h"

#include <charconv>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/open_cells.h"
#include "engine/image/codecs.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace lumora {
namespace {

using Json = nlohmann::ordered_json;

// A command's arguments, and the reply it adds to.
struct Call {
  float Number(size_t index) const {
    const std::string& word = words[index];
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number, so "12px" is refused. The comparison is written so that
    // NaN fails it too, and the bound keeps the cast in Integer within range.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e7f)) {
      throw std::runtime_error("not a number: " + word);
    }
    return value;
  }
  // Drops the fraction: 2.9 gives 2.
  int Integer(size_t index) const { return int(Number(index)); }
  Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

  Driver& driver;
  std::vector<std::string> words;
  Json reply{{"ok", true}};
};

void Look(Call& call) {
  const Sight sight = call.driver.Look();
  call.reply["scene"] = sight.scene;
  call.reply["popups"] = sight.popups;
  call.reply["texts"] = sight.texts;
  Json controls = Json::array();
  for (const auto& [name, point] : sight.controls) {
    controls.push_back({{"name", name}, {"x", int(point.x)}, {"y", int(point.y)}});
  }
  call.reply["controls"] = controls;
  // Without a count of cells left, both keys are absent from the reply.
  if (sight.left) {
    call.reply["left"] = *sight.left;
    call.reply["selected"] = sight.selected;
  }
  call.reply["urls"] = call.driver.device().opened_urls;
  call.reply["music"] = call.driver.audio().music;
  call.reply["sounds"] = call.driver.audio().effects;
}

void Cells(Call& call) {
  Json& cells = call.reply["cells"] = Json::array();
  for (const auto& [number, point] : ReachableCells()) {
    cells.push_back({number, RoundToInt(point.x), RoundToInt(point.y)});
  }
}

void Pref(Call& call) {
  // Asking for the key creates it as null, which is what a preference that is not stored gives.
  Json& value = call.reply["value"];
  if (const auto stored = Service<Preferences>().Get(call.words[0])) {
    std::visit([&](const auto& held) { value = held; }, *stored);
  }
}

void Online(Call& call) {
  const std::string& state = call.words[0];
  if (state != "on" && state != "off") throw std::runtime_error("online takes on or off");
  call.driver.SetOnline(state == "on");
}

void Shot(Call& call) {
  DiskFileSystem().Write(call.words[0], EncodePng(call.driver.Screenshot(), Channels::Rgb));
}

void Frames(Call& call) {
  // Checked before the count becomes a vector size, where a negative one would turn huge.
  if (call.Integer(0) < 1) throw std::runtime_error("frames takes a count of at least 1");
  std::vector<double> times(call.Integer(0));
  for (double& time : times) time = call.driver.DrawFrame();
  std::ranges::sort(times);
  // For an even count this is the upper of the two middle times: of 4, the third shortest.
  call.reply["median_ms"] = times[times.size() / 2];
  call.reply["max_ms"] = times.back();
}

struct Command {
  std::string_view name;
  size_t argument_count;
  void (*run)(Call&);
};

// A name may appear more than once with different argument counts, as tap does: one word is a
// control's name, two are a point.
constexpr Command kCommands[] = {
    {"wait", 1, [](Call& c) { c.driver.Wait(c.Number(0)); }},
    {"look", 0, Look},
    {"tap", 1, [](Call& c) { c.driver.Tap(c.words[0]); }},
    {"tap", 2, [](Call& c) { c.driver.Tap(c.Point(0)); }},
    {"down", 3, [](Call& c) { c.driver.Down(c.Integer(0), c.Point(1)); }},
    {"move", 3, [](Call& c) { c.driver.Move(c.Integer(0), c.Point(1)); }},
    {"up", 1, [](Call& c) { c.driver.Up(c.Integer(0)); }},
    {"wheel", 3, [](Call& c) { c.driver.Wheel(c.Point(0), c.Number(2)); }},
    {"back", 0, [](Call& c) { c.driver.Back(); }},
    {"pause", 0, [](Call& c) { c.driver.SetPaused(true); }},
    {"resume", 0, [](Call& c) { c.driver.SetPaused(false); }},
    {"lowmemory", 0, [](Call& c) { c.driver.LowMemory(); }},
    {"link", 1, [](Call& c) { c.driver.Link(c.words[0]); }},
    {"online", 1, Online},
    {"cells", 0, Cells},
    {"pref", 1, Pref},
    {"shot", 1, Shot},
    {"frames", 1, Frames},
};

Json Run(Driver& driver, const std::string& line) {
  std::istringstream in(line);
  std::string name;
  in >> name;
  Call call{driver};
  // A quoted word keeps its spaces, so a control name made of several words arrives as one
  // argument.
  for (std::string word; in >> std::quoted(word);) call.words.push_back(word);

  for (const Command& command : kCommands) {
    if (command.name != name || command.argument_count != call.words.size()) continue;
    command.run(call);
    return call.reply;
  }
  // Reached when no entry fits; a name that is in the table can only have failed on its number of
  // arguments.
  const bool known = std::ranges::count(kCommands, name, &Command::name) > 0;
  throw std::runtime_error((known ? "wrong number of arguments for " : "unknown command ") + name);
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json reply;
  try {
    reply = Run(driver, line);
  } catch (const std::runtime_error& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw here, outside
  // the try block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumora
