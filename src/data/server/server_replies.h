#pragma once

#include <optional>
#include <string_view>

#include "data/records/daily_image_info.h"
#include "data/records/image_info.h"
#include "data/records/list_configs.h"

namespace lumora {

// The picture server's two lists. A reply that is not the expected JSON gives nothing; a record
// that cannot be used is logged and left out.
std::optional<ImagesInfo> ParseCatalogueReply(std::string_view json,
                                              const ListCategoriesConfig& categories);
std::optional<DailyImagesInfo> ParseDailyReply(std::string_view json);

}  // namespace lumora
