# The installed game: bin/convoy, its read-only files in share/merge-convoy/, a desktop entry and
# icons. The build tree is laid out the same way (<build>/app/convoy finds <build>/share/merge-convoy
# as its ../share/merge-convoy), so a built game and an installed one look for their files alike.
set(CONVOY_SHARE_STAGE ${PROJECT_BINARY_DIR}/share/${CONVOY_APP_NAME})
set(CONVOY_DATA_SOURCE ${PROJECT_SOURCE_DIR}/content/data)

# The content data, copied whole on every change so a removed file goes too.
file(GLOB_RECURSE CONVOY_DATA_FILES CONFIGURE_DEPENDS ${CONVOY_DATA_SOURCE}/*)
set(stage_commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${CONVOY_SHARE_STAGE}/data
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CONVOY_SHARE_STAGE})
if(CONVOY_DATA_FILES)
  list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${CONVOY_DATA_SOURCE} ${CONVOY_SHARE_STAGE}/data)
endif()
add_custom_command(OUTPUT ${CONVOY_SHARE_STAGE}.stamp ${stage_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${CONVOY_SHARE_STAGE}.stamp
  DEPENDS ${CONVOY_DATA_FILES} COMMENT "Staging the game's data in share/${CONVOY_APP_NAME}")
add_custom_target(convoy_share DEPENDS ${CONVOY_SHARE_STAGE}.stamp)
add_dependencies(convoy convoy_share)

# Icons drawn from the game's own pictures, at the hicolor theme's sizes.
add_executable(convoy_icons app/tools/MakeIcons.cpp)
target_link_libraries(convoy_icons PRIVATE convoy_render PkgConfig::STB convoy_warnings)
set(CONVOY_ICONS ${PROJECT_BINARY_DIR}/share/icons/hicolor)
add_custom_command(OUTPUT ${CONVOY_ICONS}/256x256/apps/${CONVOY_APP_NAME}.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:convoy_icons> ${CONVOY_ICONS} ${CONVOY_APP_NAME}
  DEPENDS convoy_icons COMMENT "Drawing the desktop icons")
add_custom_target(convoy_icon_files ALL DEPENDS ${CONVOY_ICONS}/256x256/apps/${CONVOY_APP_NAME}.png)

configure_file(packaging/merge-convoy.desktop.in ${PROJECT_BINARY_DIR}/share/applications/${CONVOY_APP_NAME}.desktop @ONLY)

install(TARGETS convoy RUNTIME DESTINATION bin)
install(DIRECTORY DESTINATION share/${CONVOY_APP_NAME})
if(CONVOY_DATA_FILES)
  install(DIRECTORY ${CONVOY_DATA_SOURCE}/ DESTINATION share/${CONVOY_APP_NAME}/data)
endif()
install(FILES ${PROJECT_BINARY_DIR}/share/applications/${CONVOY_APP_NAME}.desktop DESTINATION share/applications)
install(DIRECTORY ${CONVOY_ICONS} DESTINATION share/icons)
# Debian asks every package for its copyright file in share/doc/<package>/.
install(FILES packaging/copyright DESTINATION share/doc/${CONVOY_APP_NAME})

# `scripts/package` (cpack) makes a .deb of the installed tree. The shared libraries the game
# links are found by dpkg-shlibdeps; fonts and the GL driver are loaded at run time, so named here.
# The suite's install.package checks that every linked library's package is among them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CONVOY_APP_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge items on a board, send armed cars down the route you draw")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game: merge equal items on the board, merge a gun into a car and it drives out along the route you drew, shooting the enemies that march on your base. Destroy every enemy base to win the level.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Merge Convoy developers <maintainers@merge-convoy.invalid>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
