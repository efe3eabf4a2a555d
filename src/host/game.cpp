/*
 * Sets up one run of the game and keeps its frames coming. The constructor takes the data folder,
 * opens the log, seeds chance, provides the settings, makes the window, provides the services and
 * then loads the launch scene; the order matters, since later steps fetch or are handed what
 * earlier ones made. Run then loops over events, a frame and a sleep, while PumpEvents and
 * RunFrame let a caller step by hand instead.
 */
#include "host/game.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/scene_names.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/world.h"
#include "platform/audio.h"
#include "platform/build_settings.h"
#include "platform/camera/cameras.h"
#include "platform/desktop_device.h"
#include "platform/local/folder_gallery_saver.h"
#include "platform/local/gallery_sheet.h"
#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_banner_network.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_store_services.h"
#include "platform/local/share_sheet.h"
#include "platform/network/network.h"
#include "platform/network/server_address.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "platform/workers.h"
#include "scenes/device/ad_views.h"
#include "scenes/device/gallery_sheet_look.h"
#include "scenes/device/share_sheet_look.h"
#include "scenes/scenes.h"

namespace lumora {
namespace {

// A longer frame, as after a suspend, counts as this long.
constexpr float kLongestFrame = 1 / 3.f;
// Seconds between looks at the events while minimised, when no frame is run.
constexpr float kMinimisedPeriod = 0.1f;

// An empty text passes, as no choice was made. The refused text is printed with {:?}, which
// escapes control characters, so that they show in the message and do not reach the terminal raw.
void CheckServer(const std::string& server) {
  if (server.empty() || ServerAddress::Parse(server)) return;
  throw StartupError(fmt::format(
      "{}give the server as HOST[:PORT], a host name, an IPv4 address or an IPv6 address in "
      "brackets, with a port from 1 to 65535 if need be, not as {:?}",
      HasControlCharacter(server) ? "the server holds a control character; " : "", server));
}

BuildSettings LoadSettings(const Options& options) {
  BuildSettings settings;
  try {
    if (!options.settings_file.empty()) {
      // The player may keep it behind a link.
      const std::string file = std::filesystem::canonical(options.settings_file);
      settings.ApplyJson(AsText(DiskFileSystem().Read(file)));
      // A server named in the file is checked even when the command line names another, since the
      // option replaces it only further down.
      CheckServer(settings.server);
    }
  } catch (const std::runtime_error& error) {
    throw StartupError("mend the settings file " + options.settings_file + ": " + error.what());
  }
  CheckServer(options.server);
  if (!options.server.empty()) settings.server = options.server;
  if (!options.ca_file.empty()) settings.ca_file = options.ca_file;
  return settings;
}

// Nothing of these leaves the machine.
void ProvideOnlineStandIns(const std::string& data_folder) {
  Provide<AdMediation, LocalAdMediation>(BannerTemplate(), AdCardTemplate());
  Provide<BannerNetwork, LocalBannerNetwork>(CollapsibleBannerTemplate());
  Provide<Analytics, LocalAnalytics>(data_folder + "/analytics.jsonl");
  // Reads the token from BuildSettings, so the settings must have been provided by then.
  Provide<Attribution, LocalAttribution>().Start(Service<BuildSettings>().attribution_token);
  Provide<RemoteConfig, LocalRemoteConfig>(data_folder + "/remote_config.json");
  Provide<Messaging, LocalMessaging>();
  Provide<Consent, LocalConsent>();
  Provide<StoreReview, LocalStoreReview>();
}

}  // namespace

Game::Game(const Options& options, Window::Kind kind, const std::function<void()>& swap_services)
    : data_folder_(options),
      log_file_(data_folder_.folders().persistent + "/logs/lumora.log", data_folder_.folders(),
                options.verbose),
      pending_app_link_(options.app_link) {
  Resources::SetRoot(FindShareFolder() + "/resources");
  // Without a given seed, two 32-bit draws make up its 64 bits.
  Random::Seed(
      options.seed.value_or(uint64_t(std::random_device()()) << 32 | std::random_device()()));
  Provide<BuildSettings>(LoadSettings(options));
  window_ = std::make_unique<Window>(options.size, kind);
  ProvideServices(options);
  if (swap_services) swap_services();

  AddScenes();
  World::Get().LoadScene(kLaunchScene);
}

// The body runs while all members still stand; after it the engine goes before the window, and the
// data folder, declared first, goes last.
Game::~Game() { World::Get().SetPaused(PauseReason::Background, true); }

void Game::Run() {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<float>;
  auto last_frame = Clock::now();
  while (!window_->wants_to_close() && !Engine::WantsToQuit()) {
    window_->PumpEvents();
    const auto now = Clock::now();
    // last_frame moves on in minimised rounds too, so the time spent minimised is not handed to
    // the first frame after.
    const float seconds = Duration(now - std::exchange(last_frame, now)).count();
    const bool minimised = window_->is_minimised();
    if (!minimised) RunFrame(std::min(seconds, kLongestFrame), [this] { DrawAndPresent(); });

    // A display that paces the frames has used this time up already.
    const Duration period(minimised ? kMinimisedPeriod : 0.98f / float(Engine::TargetFrameRate()));
    // The factor 0.98 keeps the period just under a frame: at 60 frames a second it is 16.3 ms, so
    // a frame that took 5 ms sleeps for 11.3, and one held for 16.7 ms by the display gets a
    // negative time and goes on at once.
    std::this_thread::sleep_for(period - (Clock::now() - now));
  }
}

// The link is taken out of pending_app_link_ as it is handed over, so that it goes out once.
void Game::RunFrame(float seconds, const std::function<void()>& draw) {
  engine_.RunFrame(seconds, draw);
  // The first frame has made whoever listens.
  if (!pending_app_link_.empty()) Service<Device>().OnAppLink(std::exchange(pending_app_link_, ""));
}

void Game::ProvideServices(const Options& options) {
  const Folders& folders = Provide<Folders>(data_folder_.folders());
  Provide<FileSystem, DiskFileSystem>(folders);
  Provide<Preferences, SqlitePreferences>(folders.persistent + "/preferences.db");
  Provide<Device, DesktopDevice>(*window_);
  Provide<Audio, OpenAlAudio>();
  Provide<GallerySaver, FolderGallerySaver>();
  Provide<Sharing, SheetSharing>(ShareSheetLook());
  ProvideNetwork(options.offline);
  ProvideOnlineStandIns(folders.persistent);
  Provide<Workers>();
  ProvideCameras(options.camera);
  Provide<GalleryPicker, SheetGalleryPicker>(GallerySheetLook());
}

bool Game::DrawAndPresent(bool whole) { return window_->DrawAndPresent(whole); }

}  // namespace lumora
