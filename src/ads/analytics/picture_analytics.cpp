/*
 * Sends the "Game" event from a record kept in GameManager. Describe replaces that record, and a
 * report copies it, adds the four booster counts and the progress, and sends the copy. Describe
 * must run before a picture's report, or the event carries the previous description.
 */
#include "ads/analytics/picture_analytics.h"

#include "ads/analytics/firebase_manager.h"
#include "app/game_manager.h"

namespace lumora {
namespace {

// Exactly 30 gives the middle band and 70.5 the last one; above 99 the result is empty, so no
// progress is sent.
std::optional<std::string> ProgressBand(float percent) {
  if (percent < 30) return "< 30%";
  if (percent <= 70) return "30%-70%";
  if (percent <= 99) return "71%-99%";
  return {};
}

void Report(std::optional<std::string> progress) {
  const GameManager& game = GameManager::Instance();
  GameLogEvent record = game.gameLogEvent;
  record.booster_fill = std::to_string(game.m_amountUseFill);
  record.booster_magic = std::to_string(game.m_amountUseMagic);
  record.booster_autoPaint = std::to_string(game.m_amountUseAutoPaint);
  record.booster_findNumber = std::to_string(game.m_amountUseFind);
  record.progress = std::move(progress);
  FirebaseManager::FireBaseLogEvent(record);
}

}  // namespace

void PictureAnalytics::Describe(std::string mode, std::string cate, std::string picture) {
  GameManager::Instance().gameLogEvent = {
      .mode = std::move(mode), .cate = std::move(cate), .picture = std::move(picture)};
}

void PictureAnalytics::ReportFinished() { Report("100%"); }
void PictureAnalytics::ReportLeft() { Report(ProgressBand(GameManager::Instance().m_progress)); }

}  // namespace lumora
