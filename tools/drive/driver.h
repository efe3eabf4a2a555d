#pragma once

#include "drive/recorders.h"
#include "drive/sight.h"
#include "engine/ui/input.h"
#include "host/game.h"

namespace lumora {

// For a Driver's `swap_services`: makes the player one who has seen the tutorial, the rate prompt
// and the event's announcement, and whom no ad interrupts. Banners and rewarded ads stay.
void SettlePlayer();

// The whole game without a window or a sound, on a stepped clock. Points are window pixels from the
// top left. What cannot be done throws a std::runtime_error that says why.
class Driver {
 public:
  static constexpr float kFrame = 1 / 60.f;

  // Runs the first frame. `swap_services` is the Game's.
  explicit Driver(const Options& options, const std::function<void()>& swap_services = {},
                  Window::Kind window = Window::Kind::Offscreen);

  // --- Time; only DrawFrame and the pictures draw, unless frames are drawn as they run ---
  // While a real web request is open, a frame also takes its real time.
  void Frame();
  // From now on every frame, of Frame as of the fingers and the device, ends with `draw`, as the
  // game's window ends each with Renderer::DrawIfChanged.
  void DrawEachFrameWith(std::function<void()> draw) { draw_each_frame_ = std::move(draw); }
  void Wait(float seconds);
  // Tells whether `done` came true within that many seconds.
  bool WaitUntil(const std::function<bool()>& done, float seconds = 10);
  // Runs a frame, draws it whether or not it changed, and gives the milliseconds all that took.
  double DrawFrame();
  // The same, drawing only what changed, as the game's window does.
  double DrawChangedFrame();
  // For a window on the desktop, as the game's own loop does: the window's events, then a frame
  // drawn into the window and shown. Tells whether the window changed.
  void PumpEvents() { game_.PumpEvents(); }
  bool PresentFrame();
  // Draws all of this frame again into the window and shows it.
  void PresentWholeFrame() { game_.DrawAndPresent(/*whole=*/true); }

  // --- Fingers; each event is followed by a frame ---
  // Scrolls that control into view and taps it.
  void Tap(const std::string& name);
  void Tap(Vec2 point);
  void Down(int finger, Vec2 point) { Send({InputEvent::Kind::Down, finger}, point); }
  void Move(int finger, Vec2 point) { Send({InputEvent::Kind::Move, finger}, point); }
  void Up(int finger);
  void Wheel(Vec2 point, float notches);
  // One finger from here to there in that many frames, held still before it lifts.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  // --- The device ---
  void Back();
  void SetPaused(bool paused);
  void SetOnline(bool online);
  void LowMemory();
  void Link(const std::string& url);

  // --- What there is to see ---
  Sight Look() const { return LookAtGame(); }
  Image Screenshot() const;
  RecordingDevice& device() const { return *device_; }
  RecordingAudio& audio() const { return *audio_; }

 private:
  double TimedFrame(const std::function<void()>& draw);
  void Send(InputEvent event, Vec2 point);
  std::optional<Vec2> FindControl(const std::string& name) const;
  void ScrollIntoView(const std::string& name);
  void PageThroughListsFor(const std::string& name);

  RecordingDevice* device_ = nullptr;
  RecordingAudio* audio_ = nullptr;
  std::function<void()> draw_each_frame_;
  Game game_;
};

}  // namespace lumora
