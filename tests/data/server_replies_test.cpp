/*
 * Feeds replies as plain text to the parsers of the catalogue and the daily list, without a
 * server. A reply that is no answer gives an empty optional, while a bad record in a good reply is
 * left out and the rest kept. The last test adds the XML catalogue and checks that each parser
 * refuses deep nesting.
 */
#include "data/server/server_replies.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/serializer/serializer.h"
#include "data/records/list_configs.h"
#include "engine/core/log.h"

namespace lumora {
namespace {

TEST(ServerReplies, ConvertsCatalogueRecordsAndSkipsTheNameless) {
  // Numbers are taken as text or as numbers, so 42 becomes a name. Just a zero makes a picture
  // free here: a missing or empty is_premium gives Premium. Category 99 is not in the list passed
  // along and gives None. Records without a usable name are dropped, and the names under links and
  // other are not read.
  const auto list = ParseCatalogueReply(R"({"data": {"links": [{"name": "next"}], "data": [
      {"name": "fox", "is_premium": "0", "category_id": "3", "path": {"url": {"full": "u"}}},
      {"name": 42, "is_premium": 0, "category_id": 3, "path": null},
      {"is_premium": "0"}, 7, {"name": ["x"]},
      {"name": "owl", "category_id": "99"},
      {"name": "cat", "is_premium": ""}]}, "other": {"data": [{"name": "x"}]}})",
                                        {{{CateAsset::Animal, "Animals", "3"}}});
  ASSERT_TRUE(list);
  std::string records;
  for (const ImageInfo& picture : list->Images) {
    EXPECT_EQ(picture.Name, picture.Id);
    records += picture.Id + " " + ToString(picture.AccessStatus) + " " +
               ToString(picture.CateAsset) + " " + picture.Url + "|";
  }
  EXPECT_EQ(records, "fox Free Animal u|42 Free Animal |owl Premium None |cat Premium None |");
}

TEST(ServerReplies, ReadsTheDayOfADailyRecord) {
  // A date is taken with a four-digit year in front, or as month/day/year with slashes, so
  // 03/05/2026 is March 5. A time may follow after a space or a T, but not a further digit.
  // February 30 has the right form and is refused because there is no such day.
  const std::pair<std::string, const char*> cases[] = {
      {"2026-03-05", "March 5"},
      {"2026-12-31 23:59:59", "December 31"},
      {"2026-01-09T00:00:00.000000Z", "January 9"},
      {"2026/3/5", "March 5"},
      {"03/05/2026", "March 5"},
      {"2026-02-30", ""},
      {"5-3-2026", ""},
      {"05-03-2026", ""},
      {"26-03-05", ""},
      {"02026-03-05", ""},
      {"2026-03-051", ""},
      {"3/5/26", ""},
      {"3/5/20261", ""},
      {"soon", ""},
      {"", ""},
  };
  std::string log;
  Log::SetSink([&log](Log::Level, std::string_view line) { log.append(line); });
  for (const auto& [date, expected] : cases) {
    // Emptied for each date, so that a line about an earlier one cannot pass for this one's.
    log.clear();
    const auto list = ParseDailyReply(R"({"data": [{"name": "a", "date": ")" + date + "\"}]}");
    // The reply itself is sound, so there is a list even when its only record is skipped.
    ASSERT_TRUE(list);
    const auto& days = list->Images;
    EXPECT_EQ(days.empty() ? "" : days[0].DailySource + " " + days[0].DayActive, expected) << date;
    // A record is left out if and only if the log says so.
    EXPECT_EQ(log.find("Skipped") != std::string::npos, days.empty()) << date;
  }
  Log::SetSink(nullptr);
}

TEST(ServerReplies, OtherTextIsNoAnswer) {
  // Valid JSON is not enough: the list must be where the parser looks for it. The last reply is
  // well formed but nested 200,000 deep, which would exhaust the stack of a parser that calls
  // itself for each level.
  const std::string replies[] = {"",
                                 "<html>",
                                 "null",
                                 "[]",
                                 R"({"data": {}})",
                                 R"({"data": {"data": [{"name": "a"})",
                                 std::string(200'000, '[') + std::string(200'000, ']')};
  for (const std::string& reply : replies) {
    EXPECT_FALSE(ParseCatalogueReply(reply, {})) << reply.substr(0, 40);
    EXPECT_FALSE(ParseDailyReply(reply)) << reply.substr(0, 40);
  }
}

// What nests a little is read, skipping what it cannot use; what nests deeper than any reply or
// file of the game is a bad document as a whole, such as a flood of brackets, which is refused
// before it can fill the memory.
TEST(ServerReplies, EveryParserOfOutsideTextRefusesADocumentNestedTooDeeply) {
  // With an empty close the document breaks off after its opening brackets.
  const auto nested = [](int depth, const char* open, const char* close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
  };
  // Describes one parser under test: how to wrap text into a document for it, and the pair that
  // nests one step deeper there.
  struct Parser {
    const char* name;
    // Whether the document that holds `inside` is taken.
    std::function<bool(const std::string& inside)> takes;
    const char* open;
    const char* close;
  };
  // The daily pair opens three levels at a time, so eight repeats are 24 deep. The XML pair has a
  // > inside an attribute, which must not be taken for the end of the tag.
  const Parser parsers[] = {
      {"the catalogue",
       [](const std::string& inside) {
         return bool(ParseCatalogueReply(R"({"data": {"data": [)" + inside + "]}}", {}));
       },
       "[", "]"},
      {"the daily list",
       [](const std::string& inside) {
         return bool(ParseDailyReply(R"({"data": [{"name": "a", "x": )" + inside + "}]}"));
       },
       "[{\"x\": [", "]}]"},
      {"the catalogue's file",
       [](const std::string& inside) {
         try {
           Serializer::LoadFromTextStream<ImagesInfo>(
               AsBytes("<ImagesInfo><Images><ImageInfo><Id>a</Id>" + inside +
                       "</ImageInfo></Images></ImagesInfo>"));
           return true;
         } catch (const SerializationError&) {
           return false;
         }
       },
       "<x a='>'>", "</x>"},
  };
  for (const Parser& parser : parsers) {
    SCOPED_TRACE(parser.name);
    EXPECT_TRUE(parser.takes(nested(8, parser.open, parser.close)));
    // Closed properly, so depth is the only ground for refusing it.
    EXPECT_FALSE(parser.takes(nested(1000, parser.open, parser.close)));
    EXPECT_FALSE(parser.takes(nested(2'000'000, parser.open, "")));
  }
  // Only brackets outside the texts nest.
  const std::string brackets(1000, '[');
  // The name begins with an escaped quote, which does not end the text. A count of the nesting
  // that took it for the end would see the 1000 brackets behind it as levels.
  EXPECT_TRUE(
      ParseCatalogueReply(R"({"data": {"data": [{"name": "\")" + brackets + R"("}]}})", {}));
}

}  // namespace
}  // namespace lumora
