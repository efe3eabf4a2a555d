find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libpng libjpeg libexif)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(V4l REQUIRED IMPORTED_TARGET libv4l2)

find_file(LUMORA_TEXT_FONT Quicksand-Bold.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/quicksand)
find_file(LUMORA_ICON_FONT MaterialIcons-Regular.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/material-design-icons-iconfont)
find_file(LUMORA_EMOJI_FONT NotoColorEmoji.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/noto)
