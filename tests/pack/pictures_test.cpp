/*
 * Holds the packed pictures to what the game needs to colour them. Catalogue() reads the list
 * afresh at each call, Load() decodes a picture and ExpectColorable() counts its colours. Flat
 * pictures, daily ones and event steps go through that same check, while 3D models need a model
 * file and a preview instead. Everything is read from below ShareDir().
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/image/codecs.h"
#include "support/paths.h"

namespace lumora {
namespace {

// Compared by colour as well as alpha, so a transparent pixel of another colour counts as a cell
// and fails the alpha check.
constexpr Color32 kBackground{255, 255, 255, 0};

Image Load(const std::string& path) {
  return DecodeImage(AsBytes(ReadText(ShareDir() + "/" + path))).value();
}

struct Record {
  std::string id, path, category;
  bool is_3d, premium, glitter;
};

std::vector<Record> Catalogue() {
  pugi::xml_document xml;
  xml.load_file((ShareDir() + "/pack/images.xml").c_str());
  std::vector<Record> records;
  for (const pugi::xml_node node : xml.child("ImagesInfo").child("Images")) {
    // An absent element reads as an empty string, so its flag is false.
    const auto text = [&](const char* name) { return std::string(node.child_value(name)); };
    records.push_back({text("Id"), "pack/" + text("Url"), text("CateAsset"), text("Is3D") == "true",
                       text("AccessStatus") == "Premium", text("IsGlitter") == "Glitter"});
  }
  return records;
}

void ExpectColorable(const std::string& path, int min_size, int max_size) {
  SCOPED_TRACE(path);
  const Image picture = Load(path);
  EXPECT_EQ(picture.width, picture.height);
  EXPECT_GE(picture.width, min_size);
  EXPECT_LE(picture.width, max_size);

  std::map<Color32, int> cells;
  for (const Color32 cell : picture.pixels) ++cells[cell];
  // Erasing the background first keeps it out of both the number of colours and the checks on
  // each.
  cells.erase(kBackground);
  EXPECT_GE(cells.size(), 2u);
  for (const auto& [color, count] : cells) {
    EXPECT_EQ(color.a, 255);
    EXPECT_LT(Color::From(color).Luminance(), 0.98f) << "white is never coloured";
    EXPECT_GE(count, 3) << "a stray colour";
  }
}

TEST(PackedPictures, EveryOneCanBeColored) {
  for (const Record& record : Catalogue()) {
    if (!record.is_3d) ExpectColorable(record.path, 16, 110);
  }
  for (int day = 1; day <= 62; ++day) {
    ExpectColorable(fmt::format("pack/daily/{:02}.png", day), 16, 110);
  }
  // Counts line ends, so the last title needs one too.
  EXPECT_EQ(std::ranges::count(ReadText(ShareDir() + "/pack/daily/titles.txt"), '\n'), 62);
  for (int step = 1; step <= 6; ++step) {
    ExpectColorable(fmt::format("resources/Event/event_summer_{}.png", step), 20, 40);
  }
}

TEST(PackedPictures, TheCatalogueIsFullAndVaried) {
  std::vector<Record> records = Catalogue();
  std::erase_if(records, [](const Record& record) { return record.is_3d; });
  EXPECT_GE(records.size(), 150u);
  // With 180 pictures, 25 to 35 may be premium.
  EXPECT_NEAR(std::ranges::count(records, true, &Record::premium), records.size() / 6.0, 5);
  EXPECT_GE(std::ranges::count(records, true, &Record::glitter), 3);

  std::map<std::string, int> per_category;
  std::set<int> widths;
  for (const Record& record : records) {
    ++per_category[record.category];
    widths.insert(Load(record.path).width);
  }
  EXPECT_EQ(per_category.size(), 14u);
  for (const auto& [category, count] : per_category) EXPECT_GE(count, 6) << category;

  // The four gift layouts, and the hard badge.
  for (const auto& [from, to] : {std::pair{16, 29}, {30, 49}, {50, 70}, {71, 100}, {101, 110}}) {
    // Both bounds meet when no width lies in the range: with widths 20 and 55, the range 30 to 49
    // gives 55 twice.
    EXPECT_NE(widths.lower_bound(from), widths.upper_bound(to)) << from << " to " << to;
  }
}

TEST(PackedPictures, TheCatalogueOpensWithFreePicturesASmallOneAndAModel) {
  std::vector<Record> first = Catalogue();
  // A shorter catalogue would be padded with empty records.
  first.resize(8);
  EXPECT_TRUE(std::ranges::none_of(first, &Record::premium));
  EXPECT_TRUE(std::ranges::any_of(first, &Record::is_3d));
  EXPECT_LE(Load(first[0].path).width, 20);
}

TEST(PackedPictures, EveryModelHasItsFileAndAPreview) {
  int models = 0;
  for (const Record& record : Catalogue()) {
    if (!record.is_3d) continue;
    SCOPED_TRACE(record.id);
    ++models;
    // The model's file has the preview's whole name with .vox added.
    EXPECT_TRUE(ReadText(ShareDir() + "/" + record.path + ".vox").starts_with("VOX "));
    const Image preview = Load(record.path);
    EXPECT_EQ(preview.At(0, 0), kBackground);
    EXPECT_EQ(preview.At(preview.width / 2, preview.height / 2).a, 255);
  }
  EXPECT_GE(models, 12);
}

}  // namespace
}  // namespace lumora
