/*
 * Checks that an emoji sequence comes out as one square picture and that other text and other font
 * files are refused.
 */
#include "engine/image/emoji_font.h"

#include <gtest/gtest.h>
#include "support/paths.h"

namespace lumora {
namespace {

const std::string kFonts = ShareDir() + "/resources/fonts/";

TEST(EmojiFont, RendersASequenceAsOnePicture) {
  const EmojiFont font(kFonts + "emoji.ttf");
  for (const char* emoji : {"🦊", "❤️", "🏝️", "🧜‍♀️", "👋🏽"}) {
    const std::optional<Image> image = font.Render(emoji);
    ASSERT_TRUE(image) << emoji;
    EXPECT_EQ(image->width, image->height);
  }
  EXPECT_NE(font.Render("👩‍🚀"), font.Render("👩"));
  for (const char* text : {"", "A", " ", "🦊🦊", "\xFF"})
    EXPECT_FALSE(font.Render(text)) << text;
}

TEST(EmojiFont, LeavesNoDarkRim) {
  const Image disc = EmojiFont(kFonts + "emoji.ttf").Render("🟡").value();
  const int y = disc.height / 2;
  int x = 0;
  while (disc.At(x + 1, y).a == 0) ++x;
  // x has stopped at the last fully transparent pixel beside the disc. Its hidden colour has to be
  // bright too, or smoothing would mix a dark edge into the disc.
  EXPECT_GT(disc.At(x, y).r, 200);
}

TEST(EmojiFont, RefusesOtherFiles) {
  EXPECT_THROW(EmojiFont(kFonts + "text.ttf"), std::runtime_error);
  EXPECT_THROW(EmojiFont(kFonts + "missing.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace lumora
