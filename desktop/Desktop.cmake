# The game on a Linux desktop: a launcher entry with the game's icon. build/barnstack.desktop
# starts this build (copy it to ~/.local/share/applications/); `cmake --install` puts the
# executable, the icon and an entry that finds both by name under the prefix.
set(APP_ICON ${CMAKE_SOURCE_DIR}/assets/Atlas/UI/app_icon.svg)

set(DESKTOP_EXEC "$<TARGET_FILE:barnstack>")
set(DESKTOP_ICON ${APP_ICON})
configure_file(${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/build.desktop.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/barnstack.desktop
     INPUT ${CMAKE_BINARY_DIR}/desktop/build.desktop.in)

set(DESKTOP_EXEC barnstack)
set(DESKTOP_ICON barnstack)
configure_file(${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/barnstack.desktop @ONLY)

include(GNUInstallDirs)
install(TARGETS barnstack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME barnstack.svg)
install(FILES ${CMAKE_BINARY_DIR}/desktop/barnstack.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
