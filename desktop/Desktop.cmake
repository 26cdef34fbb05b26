# The game on a Linux desktop: a launcher entry with the game's icon. build/barnstack.desktop
# starts this build (copy it to ~/.local/share/applications/); `cmake --install` lays the game
# out as Debian does games: the executable in <prefix>/games, the assets in
# <prefix>/share/games/barnstack (where the installed executable finds them), the entry, the
# icon and the AppStream metainfo under <prefix>/share. tools/package.sh adds what a package
# needs beyond that (PNG icons, the man page, the copyright file).
set(APP_ICON ${CMAKE_SOURCE_DIR}/assets/Atlas/UI/app_icon.svg)
# The id software centres know the game by; the desktop entry and the metainfo are named after it.
set(APP_ID example.barnstack.Barnstack)
# Where the game is published: the metainfo's home page and the base of its screenshots' URLs.
set(BARNSTACK_HOMEPAGE "https://barnstack.example" CACHE STRING
    "Home page of the game, where the screenshots under desktop/screenshots/ are published")
set(BARNSTACK_RELEASE_DATE 2027-01-05)

set(DESKTOP_EXEC "$<TARGET_FILE:barnstack>")
set(DESKTOP_ICON ${APP_ICON})
configure_file(${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/build.desktop.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/barnstack.desktop
     INPUT ${CMAKE_BINARY_DIR}/desktop/build.desktop.in)

set(DESKTOP_EXEC barnstack)
set(DESKTOP_ICON barnstack)
configure_file(${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/barnstack.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml @ONLY)

include(GNUInstallDirs)
install(TARGETS barnstack RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/barnstack
        PATTERN README.md EXCLUDE)
install(FILES ${APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME barnstack.svg)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
