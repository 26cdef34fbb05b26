# The page: barnstack.js + barnstack.wasm, barnstack.data holding the assets and the fonts, our
# own index.html, the service worker and the installed app's manifests and icons.
set(PAGE_FONTS ${CMAKE_BINARY_DIR}/fonts)
set(CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(CJK_FACE 2)  # Noto Sans CJK SC in the collection
set(SYMBOLS_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB_RECURSE CHARACTER_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h)
# Debian's python3, which has python3-fonttools (a python3 first on PATH may not).
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(FONT_FILES ${PAGE_FONTS}/cjk.otf ${PAGE_FONTS}/symbols.ttf)
add_custom_command(OUTPUT ${FONT_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PAGE_FONTS}
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/used-characters.py
          ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/engine
          > ${CMAKE_BINARY_DIR}/used-characters.txt
  # Only the characters the game uses: the whole fonts are 20 and 0.7 MB.
  COMMAND ${DEBIAN_PYTHON} -m fontTools.subset ${CJK_FONT} --font-number=${CJK_FACE}
          --text-file=${CMAKE_BINARY_DIR}/used-characters.txt --output-file=${PAGE_FONTS}/cjk.otf
  COMMAND ${DEBIAN_PYTHON} -m fontTools.subset ${SYMBOLS_FONT}
          --text-file=${CMAKE_BINARY_DIR}/used-characters.txt --output-file=${PAGE_FONTS}/symbols.ttf
  DEPENDS ${CHARACTER_SOURCES} ${CMAKE_SOURCE_DIR}/tools/web/used-characters.py
  COMMENT "Fonts for the page: the characters the game uses")
add_custom_target(page_fonts DEPENDS ${FONT_FILES})
add_dependencies(barnstack page_fonts)

# The linked game: barnstack.js, .wasm and .data, which the page (below) serves from its
# build's folder.
set(LINKED_DIR ${CMAKE_BINARY_DIR}/linked)
set_target_properties(barnstack PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${LINKED_DIR})
target_link_options(barnstack PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  # SDL's renderer needs no WebGL extension, and enabling them all took most of its start.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # What SDL's audio reaches for in Emscripten's JavaScript library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-library-functions.json
  -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','addRunDependency','removeRunDependency']"
  # The assets' notes for developers stay out of what a player downloads.
  "SHELL:--exclude-file *README.md"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${PAGE_FONTS}@/fonts")
set_property(TARGET barnstack APPEND PROPERTY LINK_DEPENDS ${FONT_FILES} ${CHARACTER_SOURCES})

# The installed app's icons, drawn from the game's icon.
set(APP_ICON ${CMAKE_SOURCE_DIR}/assets/Atlas/UI/app_icon.svg)
set(ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICONS_DIR}/icon-192.png ${ICONS_DIR}/icon-512.png ${ICONS_DIR}/maskable-512.png)
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/make-icons.py ${APP_ICON} ${ICONS_DIR}
  DEPENDS ${APP_ICON} ${CMAKE_SOURCE_DIR}/tools/web/make-icons.py
  COMMENT "Icons for the installed app")

# The page is the folder build-web/page/, as a host serves it (tools/web/assemble-page.py).
# The browser test's build also writes driver/: the same page playing ?script=, beside the
# player's files; never copy it to a host. The page a player loads ignores ?script=, so that
# a link cannot drive someone's save.
option(BARNSTACK_WEB_DRIVER "Also write build-web/driver/, a page that plays ?script= (for tests)" OFF)
set(DRIVER_ARGUMENTS --driver ${CMAKE_BINARY_DIR}/driver)
if(BARNSTACK_WEB_DRIVER)
  list(APPEND DRIVER_ARGUMENTS --with-driver)
endif()
# Written only when it changes: the page is put together again when the option does.
set(DRIVER_CHOICE ${CMAKE_BINARY_DIR}/page-driver.txt)
file(CONFIGURE OUTPUT ${DRIVER_CHOICE} CONTENT "${BARNSTACK_WEB_DRIVER}\n")
# The licences travel with the page: ours, and the third-party parts compiled into it.
set(PAGE_NOTICES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/desktop/copyright)
set(PAGE_SOURCES ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
  ${CMAKE_SOURCE_DIR}/web/manifest.en.webmanifest ${CMAKE_SOURCE_DIR}/web/manifest.zh.webmanifest
  ${CMAKE_SOURCE_DIR}/tools/web/assemble-page.py ${ICON_FILES} ${APP_ICON} ${DRIVER_CHOICE}
  ${PAGE_NOTICES})
set(PAGE_STAMP ${CMAKE_BINARY_DIR}/page.stamp)
add_custom_command(OUTPUT ${PAGE_STAMP}
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/assemble-page.py
          --version ${PROJECT_VERSION} --linked ${LINKED_DIR} --web ${CMAKE_SOURCE_DIR}/web
          --icons ${ICONS_DIR} --favicon ${APP_ICON}
          --extra ${CMAKE_SOURCE_DIR}/LICENSE --extra ${CMAKE_SOURCE_DIR}/desktop/copyright
          --page ${CMAKE_BINARY_DIR}/page ${DRIVER_ARGUMENTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${PAGE_STAMP}
  DEPENDS barnstack ${PAGE_SOURCES}
  COMMENT "The page: build-web/page/")
add_custom_target(page ALL DEPENDS ${PAGE_STAMP})

# Every source file reads much the same standard and JSON headers: parsed once, the browser
# build compiles in about half the time.
target_precompile_headers(barnstack_engine PRIVATE
  <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <variant> <vector> <nlohmann/json.hpp>
  <fmt/format.h> <tsl/ordered_map.h>)
target_precompile_headers(barnstack_game REUSE_FROM barnstack_engine)
# The coroutine names come from <experimental/coroutine> here, which clang 14 marks deprecated.
target_compile_options(barnstack_engine PUBLIC -Wno-deprecated-experimental-coroutine)
