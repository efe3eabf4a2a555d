#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "support/paths.h"

namespace lumora {

class PictureTile;

// The whole game in an empty data folder, played through the driver. The test fails when an
// exception left a hook, a routine or a callback.
class GameTest : public testing::Test {
 protected:
  enum class Player {
    // Meets everything that a first start brings.
    New,
    // Has seen the tutorial, the rate prompt and the event's announcement, and gets no
    // interstitial or app-open ad.
    Settled,
  };

  GameTest();
  ~GameTest() override;

  // Closes the game if it runs, and starts it on the same data folder. `before_launch` may set
  // preferences and swap services.
  void Launch(Player player = Player::Settled, const std::function<void()>& before_launch = {});
  // The same, and waits until the library can be played.
  void Start(Player player = Player::Settled, const std::function<void()>& before_launch = {});
  void Quit() { driver_.reset(); }

  Driver& game() { return driver_.value(); }
  // Waits for that control to be there, taps it, and gives what it opens half a second.
  void Press(const std::string& control);
  // These fail the test after ten seconds of game time.
  void AwaitControl(const std::string& name);
  void AwaitPopup(const std::string& name);
  void AwaitScene(const std::string& name);
  // The names of the controls within reach that begin with `prefix`, in the order of `look`.
  std::vector<std::string> ControlsInView(std::string_view prefix);
  // What follows "KIND:" in those names: the ids on the tiles of `picture:` or `work:`.
  std::vector<std::string> IdsInView(std::string_view kind);
  // The tile of a control such as `picture:fox`.
  static PictureTile& Tile(const std::string& control);
  // Waits for the tile to be there and to show its picture.
  void AwaitLoaded(const std::string& control);
  // Puts a small flag of two colours into the gallery and picks it in the photo popup, from the
  // library: the picture waits for OkButtonClick.
  void PickPhotoFromGallery();
  // Watches the rewarded ad that is showing to its reward, and closes it.
  void WatchRewardedAd();
  // Draws a whole frame, makes the change, and draws half a second as the window does, only where
  // it changed. Tells whether the window then shows what a whole redraw shows.
  bool MendsAsAWholeRedraw(const std::function<void()>& change);
  // The parameters, as JSON, of each analytics event of that name so far.
  std::vector<std::string> SentEvents(const std::string& name) const;

  TempDir data_;
  TempDir gallery_;
  Options options_;
  Window::Kind window_ = Window::Kind::Offscreen;

 private:
  void Await(const std::string& what, const std::function<bool()>& done);

  int failures_before_ = FailureCount();
  std::optional<Driver> driver_;
};

}  // namespace lumora
