# The Debian package: what it installs beside the program, and how CPack builds it
# (cpack -G DEB in the build folder, or the package target).
set(RENDO_HOMEPAGE "https://rendo-drill.github.io" CACHE STRING "The project's homepage")
set(RENDO_APP_ID io.github.rendo_drill.rendo)
set(package ${CMAKE_CURRENT_BINARY_DIR}/package)

configure_file(res/package/${RENDO_APP_ID}.metainfo.xml ${package}/${RENDO_APP_ID}.metainfo.xml
               @ONLY)
configure_file(res/package/copyright ${package}/copyright @ONLY)
configure_file(res/package/changelog ${package}/changelog @ONLY)
# Debian keeps manual pages and changelogs compressed, without a time stamp.
foreach(page rendo.1 changelog)
  set(source ${package}/${page})
  if(page STREQUAL rendo.1)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/res/package/rendo.1)
  endif()
  add_custom_command(OUTPUT ${package}/${page}.gz
                     COMMAND gzip -9nc ${source} > ${package}/${page}.gz
                     DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(package_files ALL DEPENDS ${package}/rendo.1.gz ${package}/changelog.gz)

install(FILES ${package}/${RENDO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${package}/rendo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package}/copyright ${package}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rendo/samples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rendo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill question sets for reading Japanese")
set(CPACK_PACKAGE_DESCRIPTION
    "rendo is a drill program for people learning to read Japanese. A learner
opens a question file, fills the blanks of each question in order with the
choice buttons, hears its sound, sees its picture, and drills until every
question has been answered once without a wrong choice. A teacher prints a
set as a worksheet: the questions with their choices, then the answers.
Question files are plain Shift-JIS text; pictures may be BMP, PNG, JPEG,
WebP or GIF, and sounds WAV, Ogg, Opus, FLAC or MP3.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RENDO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "rendo developers <rendo-drill@users.noreply.github.com>")
# The libraries of the program and of its sound module, found by dpkg-shlibdeps; the
# Japanese font that the form needs and the image readers that Qt loads as plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-image-formats-plugins")
include(CPack)
