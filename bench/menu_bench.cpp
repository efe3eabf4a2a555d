/*
 * Measures how the library scrolls, in time and in memory, as its catalogue grows. Long catalogues
 * are made by repeating the packed entries in a temporary pack, which the game is then started on.
 * The pack's folder is declared before the game in each case, so it outlives it.
 */
#include <filesystem>

#include "app/serializer/serializer.h"
#include "data/records/image_info.h"
#include "platform/service.h"
#include "ratio.h"

namespace lumora {
namespace {

// The mean frame of a library whose list is kept moving by the wheel.
double ScrollingFrameMs(BenchGame& game, int frames) {
  double total = 0;
  for (int frame = 0; frame < frames; ++frame) {
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = {270, 480}, .notches = -0.1f});
    total += game->DrawFrame();
  }
  return total / frames;
}

// A pack whose catalogue lists the packed pictures over and over, under ids of their own.
Options WithCatalogueOf(int count, const TempDir& pack) {
  const std::string packed = FindShareFolder() + "/pack";
  // A link in place of copies: the repeated entries share the same picture files.
  std::filesystem::create_directory_symlink(packed + "/pictures", pack / "pictures");

  // Provide needs an engine to hold the file system. This one ends with the function, before the
  // game makes its own.
  const Engine for_the_file_system;
  Provide<FileSystem, DiskFileSystem>();
  const auto originals = Serializer::LoadFromTextFile<ImagesInfo>(packed + "/images.xml")->Images;
  ImagesInfo catalogue;
  for (int i = 0; i < count; ++i) {
    catalogue.Add(originals[i % originals.size()]);
    // The position is appended because a repeated entry would otherwise carry the same id as its
    // original.
    catalogue.Images.back().Id += std::to_string(i);
  }
  Serializer::SaveToTextFile(pack / "images.xml", catalogue);
  return {.pack_dir = pack.path()};
}

double ScrollingFrameMsWith(int pictures) {
  const TempDir pack;
  BenchGame game(WithCatalogueOf(pictures, pack));
  return ScrollingFrameMs(game, 900);
}

RATIO("A frame of the scrolling library, in layers", 8) {
  BenchGame game;
  return ScrollingFrameMs(game, 600) / LayerMs();
}

RATIO("Scrolling 10,000 pictures against 100", 1.2) {
  const double few = ScrollingFrameMsWith(100);
  return ScrollingFrameMsWith(10'000) / few;
}

RATIO("Memory after scrolling past 2,000 pictures against after 100", 1.05) {
  const TempDir pack;
  BenchGame game(WithCatalogueOf(10'000, pack));
  const auto scroll_past = [&](int pictures) {
    // Four pictures are reckoned to a turn of the wheel, so 100 take 25 turns.
    for (int passed = 0; passed < pictures; passed += 4) {
      game->Wheel({270, 480}, -4.4f);
      game->Wait(0.1f);
      game->DrawFrame();
    }
    return double(ResidentBytes());
  };
  const double early = scroll_past(100);
  // Goes on from the first 100, which makes 2,000 in all.
  return scroll_past(1900) / early;
}

}  // namespace
}  // namespace lumora
