/*
 * Turns the command line into Options with CLI11. ParseOptions ties the options to fields, so that
 * parsing fills the struct directly, and the size and the time go through callbacks that check
 * their text. Those callbacks throw CLI11's own kind of error, which travels through its parse to
 * the one place that makes a StartupError of it.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>

#include "platform/window.h"

namespace lumora {
namespace {

IVec2 ParseSize(const std::string& text) {
  IVec2 size{0};
  char separator = 0;
  std::istringstream in(text);
  // Reaching the end of the text is part of the test: "540x960" passes, "540x960px" stops at the p
  // and is refused, as are "50x960", for a side under 100, and "540*960".
  if (!(in >> size.x >> separator >> size.y) || !in.eof() || separator != 'x' ||
      std::min(size.x, size.y) < 100 || std::max(size.x, size.y) > 8192) {
    throw CLI::ValidationError("--size takes WxH, each from 100 to 8192");
  }
  return size;
}

void AddDriverOptions(CLI::App& app, Options& options) {
  const auto set_now = [&options](const std::string& text) {
    options.now = DateTime::ParseIso(text);
    if (!options.now) throw CLI::ValidationError("--now takes a time like 2026-03-15T12:00:00");
  };
  app.add_option_function<std::string>("--now", set_now, "The local time at start");
  app.add_option("--seed", options.seed, "The seed of all chance");
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, Program program) {
  Options options;
  CLI::App app("Lumora, a colour-by-number game");
  app.set_version_flag("--version", "Lumora " LUMORA_VERSION);
  app.add_option("--data-dir", options.data_dir, "Keep all files in this folder")->type_name("DIR");
  app.add_option("--pack", options.pack_dir, "Use these packed pictures")
      ->check(CLI::ExistingDirectory);
  app.add_option("--server", options.server, "The picture server")->type_name("HOST[:PORT]");
  app.add_option("--ca-file", options.ca_file, "Trust these certificates")
      ->check(CLI::ExistingFile);
  app.add_flag("--offline", options.offline, "Play as if there were no network");
  app.add_option("--gallery", options.gallery_dir, "The gallery, in place of the Pictures folder")
      ->type_name("DIR");
  app.add_option("--camera", options.camera, "A video device, or an image as a still camera")
      ->type_name("DEVICE_OR_IMAGE");
  app.add_option("--settings", options.settings_file, "A JSON file of settings")
      ->check(CLI::ExistingFile);
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size (540x960)")
      ->type_name("WxH");
  app.add_flag("--verbose", options.verbose, "Print the log as well");
  app.add_option("link", options.app_link, "An app link to open");
  // The game itself does not register these, so there --seed ends as a bad option.
  if (program == Program::Driver) AddDriverOptions(app, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Success is a ParseError too, so it must be caught first; exit prints the help or the
    // version, and the empty result lets the caller stop without an error.
    app.exit(request);
    return {};
  } catch (const CLI::ParseError& error) {
    throw StartupError(std::string(error.what()) + "; see --help");
  }
  return options;
}

}  // namespace lumora
