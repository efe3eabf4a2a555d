// Turns the recipes into the packed pictures, models and sounds. See docs/recipes.md.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/image/codecs.h"
#include "pack/catalogue.h"
#include "pack/models/preview.h"
#include "pack/models/sculpt.h"
#include "pack/models/vox_file.h"
#include "pack/pictures/icon.h"
#include "pack/pictures/picture_recipes.h"
#include "pack/sounds/mix.h"
#include "pack/terrain/terrain.h"

namespace lumora::pack {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, ByteView bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps line-end conversion from altering the bytes.
  std::ofstream file(path, std::ios::binary);
  // Flushes before the test, so that an error which shows only when the buffer is written out is
  // reported too.
  if (!(file << AsText(bytes)).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Holds the recipe folder and the two output folders under the share folder. Any failure throws
// and ends the run, leaving what was written so far.
class Packer {
 public:
  Packer(fs::path recipes, const std::string& font, const fs::path& share)
      : recipes_(std::move(recipes)),
        font_(font),
        pack_(share / "pack"),
        resources_(share / "resources") {}

  void Run() const {
    // Emptied first, since PackEntry takes an existing picture for a duplicate title and would
    // fail on the last run's files. The resources folder is not emptied: its files are
    // overwritten, and one whose recipe is gone stays.
    fs::remove_all(pack_);
    PackSounds();
    PackIcon();
    PackEvent();
    PackDaily();
    PackCatalogue();
  }

 private:
  void PackSounds() const {
    for (const fs::path& score : fs::directory_iterator(recipes_ / "sounds")) {
      if (score.extension() != ".txt") continue;
      // Keeps the score's name: "tap.txt" becomes "Sounds/tap.wav".
      WriteFile(resources_ / "Sounds" / score.filename().replace_extension(".wav"),
                EncodeWav(Mix(ReadScore(score))));
    }
  }

  void PackIcon() const {
    WriteFile(resources_ / "icon.png", EncodePng(MakeIcon(Collage("icon"))));
  }

  void PackEvent() const {
    int step = 0;
    for (RecipeLine& line : ReadRecipe(recipes_ / "event.txt")) {
      // The step is raised before use, so the first line gives event_summer_1.png. The order of
      // the lines is therefore the order of the steps.
      WriteFile(resources_ / fmt::format("Event/event_summer_{}.png", ++step),
                EncodePng(ReadGlyphPicture(line, font_)));
      // Whatever the picture did not use up on the line is an error.
      line.ExpectEnd();
    }
    for (const std::string name : {"island", "poster"}) {
      WriteFile(resources_ / "Event" / (name + ".png"),
                EncodePng(PaintTerrain(recipes_ / "terrain" / (name + ".txt"))));
    }
  }

  void PackDaily() const {
    std::string titles;
    int day = 0;
    for (RecipeLine& line : ReadRecipe(recipes_ / "daily.txt")) {
      // Line n of titles.txt belongs to picture n, so the title and the picture must come from the
      // same recipe line. The first picture is 01.png.
      titles += line.Word() + '\n';
      WriteFile(pack_ / fmt::format("daily/{:02}.png", ++day),
                EncodePng(ReadGlyphPicture(line, font_)));
      line.ExpectEnd();
    }
    WriteFile(pack_ / "daily/titles.txt", AsBytes(titles));
  }

  void PackCatalogue() const {
    std::vector<CatalogueEntry> entries;
    for (RecipeLine& line : ReadRecipe(recipes_ / "catalogue.txt")) {
      entries.push_back(PackEntry(line));
    }
    // A model that no line names would be left out without a word.
    for (const fs::path& recipe : fs::directory_iterator(recipes_ / "models")) {
      const std::string id = recipe.stem().string();
      // The file's stem must equal the id made from the title, so a model titled "Red Fox" needs
      // red_fox.txt.
      if (recipe.extension() == ".txt" && !std::ranges::any_of(entries, [&](const auto& entry) {
            return entry.is_3d && entry.id == id;
          })) {
        throw std::runtime_error(recipe.string() + ": no model line of catalogue.txt names " + id);
      }
    }
    // Written last, once the entries are packed and the models are checked, so a failed run leaves
    // no new list.
    WriteFile(pack_ / "images.xml", AsBytes(CatalogueXml(entries)));
  }

  CatalogueEntry PackEntry(RecipeLine& line) const {
    CatalogueEntry entry = ReadEntryHead(line);
    const fs::path path = pack_ / entry.Url();
    // Must come before anything is written for this entry. "Red Fox" and "Red-Fox" both give
    // red_fox, and the second would overwrite the first.
    if (fs::exists(path)) line.Fail("another picture already has this title");

    // The words are taken in a fixed order: model or collage or a glyph picture, then premium,
    // then glitter. With "glitter premium", premium is left over and ExpectEnd rejects the line.
    entry.is_3d = line.Accept("model");
    if (entry.is_3d) {
      const Model model = Sculpt(recipes_ / "models" / (entry.id + ".txt"));
      // The model's name is the picture's with ".vox" added, as in red_fox.png.vox, matching what
      // Url promises.
      WriteFile(path.string() + ".vox", EncodeVox(model));
      WriteFile(path, EncodePng(RenderPreview(model)));
    } else {
      // If the word is not collage, it stays on the line for ReadGlyphPicture to read.
      WriteFile(path, EncodePng(line.Accept("collage") ? Collage(entry.id)
                                                       : ReadGlyphPicture(line, font_)));
    }
    entry.premium = line.Accept("premium");
    entry.glitter = line.Accept("glitter");
    line.ExpectEnd();
    return entry;
  }

  Image Collage(const std::string& id) const {
    return ReadCollage(recipes_ / "collages" / (id + ".txt"), font_);
  }

  fs::path recipes_;
  EmojiFont font_;
  fs::path pack_;
  fs::path resources_;
};

}  // namespace
}  // namespace lumora::pack

int main(int argc, char** argv) {
  // The program's own name counts as one, so three arguments make 4. Wrong usage exits with 2, a
  // failed run with 1.
  if (argc != 4) {
    fmt::print(stderr, "usage: lumora-pack RECIPE_FOLDER EMOJI_FONT SHARE_FOLDER\n");
    return 2;
  }
  try {
    lumora::pack::Packer(argv[1], argv[2], argv[3]).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "lumora-pack: {}\n", error.what());
    return 1;
  }
}
