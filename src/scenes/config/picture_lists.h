/*
 * Declares two functions that return their list configs by value, ready to be stored.
 */
#pragma once

#include "data/records/list_configs.h"

namespace lumora {

ListCategoriesConfig CategoriesConfig();
ListDailySourceConfig DailySourceConfig();

}  // namespace lumora
