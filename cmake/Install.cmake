# Install layout (GNUInstallDirs) and the Debian package.
include(GNUInstallDirs)

install(TARGETS mudhaul RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mudhaul)
install(FILES packaging/org.mudhaul.Mudhaul.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.mudhaul.Mudhaul.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/mudhaul.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/mudhaul.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Menus that take no SVG get PNGs, drawn from the SVG at build time when the tool is there.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 48 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/mudhaul.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${PROJECT_SOURCE_DIR}/packaging/mudhaul.svg -o ${png}
      DEPENDS ${PROJECT_SOURCE_DIR}/packaging/mudhaul.svg VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(mudhaul_icons ALL DEPENDS ${icon_pngs})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mudhaul)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Mudhaul developers <mudhaul@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "off-road trucks against the clock, in races and in free roam")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends from the libraries the binary really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comfortaa")
# Sound and the world-time lookup want these beyond what is linked.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, libopenal-data")
set(CPACK_STRIP_FILES ON)
include(CPack)
