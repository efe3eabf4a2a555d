/*
 * Runs the whole game and reads back the events it sent. They are compared as JSON text, so the
 * names, order and formatting of the fields are part of what is checked.
 */
#include <filesystem>
#include <fstream>

#include "ads/analytics/firebase_manager.h"
#include "ads/analytics/picture_analytics.h"
#include "app/game_manager.h"
#include "platform/local/local_analytics.h"
#include "platform/online/ad_mediation.h"
#include "platform/online/banner_network.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, TheGameEventDescribesTheOpenPicture) {
  Launch();
  GameManager& manager = GameManager::Instance();
  // Four different counts, so that two boosters reported under each other's names would show.
  manager.m_amountUseFill = 1;
  manager.m_amountUseAutoPaint = 2;
  manager.m_amountUseFind = 3;
  manager.m_amountUseMagic = 4;
  PictureAnalytics::Describe("Library", "Animals", "Fox");
  PictureAnalytics::ReportFinished();
  EXPECT_THAT(SentEvents("Game"),
              ElementsAre(R"({"mode":"Library","category":"Animals","picture":"Fox",)"
                          R"("booster_fill":"1","booster_autoPaint":"2","booster_find":"3",)"
                          R"("booster_magic":"4","progress":"100%"})"));

  // The edges 30 and 70 belong to the middle band. Above 99 the event carries no progress at all,
  // so its text ends with the last booster.
  const std::pair<float, const char*> kBands[] = {
      {29, R"("< 30%"})"},   {30, R"("30%-70%"})"}, {70, R"("30%-70%"})"},
      {71, R"("71%-99%"})"}, {99, R"("71%-99%"})"}, {99.5f, R"("booster_magic":"4"})"}};
  for (const auto& [percent, ending] : kBands) {
    manager.m_progress = percent;
    PictureAnalytics::ReportLeft();
    EXPECT_THAT(SentEvents("Game").back(), EndsWith(ending)) << percent;
  }
  // The launch sent this event once and without parameters; the reports above add none.
  EXPECT_THAT(SentEvents("EnterGame"), ElementsAre("{}"));
}

TEST_F(AnalyticsTest, RevenueIsReportedInTheFormOfEachNetwork) {
  Launch();
  // Micros are millionths of the currency's unit, so this is 0.012345 euros.
  const AdValue paid{.micros = 12345, .currency_code = "EUR"};
  FirebaseManager::FirebaseTrackRevenue(paid, AdsType::CollapBanner, "a/1");
  FirebaseManager::AdjustTrackRevenue(paid);
  // This kind of ad names no currency, and both reports give its value in USD. 0.25 is exact in
  // binary, so it prints without stray digits.
  const AdInfo ad{"b", "rewarded", "Net", "shop", 0.25};
  FirebaseManager::FirebaseTrackRevenue(ad);
  FirebaseManager::AdjustTrackRevenue(ad);

  // 0.012345 in single precision.
  EXPECT_THAT(SentEvents("ad_impression"),
              ElementsAre(R"({"ad_platform":"GoogleAdMobSDK","ad_source":"Google AdMob",)"
                          R"("ad_unit_name":"a/1","ad_format":"CollapBanner",)"
                          R"("value":0.01234500017017126,"currency":"EUR"})",
                          R"({"ad_platform":"AppLovin","ad_source":"Net","ad_unit_name":"b",)"
                          R"("ad_format":"rewarded","value":0.25,"currency":"USD"})"));
  EXPECT_THAT(SentEvents("ad_revenue"),
              ElementsAre(R"({"source":"admob_sdk","amount":0.01234500017017126,"currency":"EUR"})",
                          R"({"source":"applovin_max_sdk","amount":0.25,"currency":"USD",)"
                          R"("network":"Net","unit":"b","placement":"shop"})"));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsWholeLines) {
  const std::string path = data_ / "analytics.jsonl";
  // Stands for a write that was interrupted: a line with neither its end nor a line break.
  std::ofstream(path) << R"({"event":"cut sh)";
  Launch();
  // The launch's event must not be glued to the broken line, or it could not be read back.
  EXPECT_EQ(SentEvents("EnterGame").size(), 1u);

  // Each event takes at least a twentieth of the limit, so 50 of them write about two and a half
  // times what the file may hold and force it to be cut.
  const std::string padding(LocalAnalytics::kMaxBytes / 20, 'x');
  for (int i = 0; i < 50; ++i) {
    FirebaseManager::FireBaseLogEvent(Ads_Inter{padding + std::to_string(i)});
    // The limit has to hold after each write, not just at the end.
    ASSERT_LE(std::filesystem::file_size(path), LocalAnalytics::kMaxBytes);
  }
  EXPECT_THAT(SentEvents("Ads_Inter").back(), EndsWith("x49\"}"));
  // Starting with a brace shows that the cut fell between lines and not inside one.
  EXPECT_EQ(std::ifstream(path).get(), '{');
}

}  // namespace
}  // namespace lumora
