#pragma once

#include <string>

// The "Game" event of the open picture, from the GameManager's record and booster counts.
namespace lumora::PictureAnalytics {

// Fills the record; for the screen that is about to open a picture.
void Describe(std::string mode, std::string cate, std::string picture);

// With the progress "100%".
void ReportFinished();
// With the band that the picture's percent lies in.
void ReportLeft();

}  // namespace lumora::PictureAnalytics
