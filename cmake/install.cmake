# What `cmake --install` puts beside the program: the desktop entry, the question-file type,
# the icons, the AppStream entry, the manual page and the sample set. debian/ packages
# exactly this tree.
set(RENDO_APP_ID io.github.rendo_drill.rendo)

# The maintainer is named once, in debian/control; the AppStream entry names the same.
file(STRINGS debian/control maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: (.*) <(.*)>$" "\\1" RENDO_DEVELOPER "${maintainer}")
string(REGEX REPLACE "^Maintainer: (.*) <(.*)>$" "\\2" RENDO_CONTACT "${maintainer}")
configure_file(res/package/${RENDO_APP_ID}.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/${RENDO_APP_ID}.metainfo.xml @ONLY)

install(FILES res/desktop/rendo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/desktop/rendo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128 256)
  install(FILES res/icons/rendo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME rendo.png)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${RENDO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/package/rendo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES res/package/rendo.ja.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1 RENAME rendo.1)
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rendo/samples)
