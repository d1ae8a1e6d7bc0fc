# Where `cmake --install` puts the programs and their desktop files, and the
# Debian package CPack builds from them. The window program finds its data
# in <prefix>/share/vellumix: the toolkit takes the prefix from the
# program's own place (<prefix>/bin/vellumix).
include(GNUInstallDirs)

set(VELLUMIX_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vellumix)

install(TARGETS vellumix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VELLUMIX_GUI)
  install(TARGETS vellumix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
  install(FILES ${desktop}/vellumix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/vellumix-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME vellumix.xml)
  # The file managers' actions "Compute checksums with vellumix" and
  # "Verify with vellumix": service menus of the KDE file manager and
  # actions of Nemo.
  install(FILES ${desktop}/vellumix-compute.desktop ${desktop}/vellumix-verify.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
  install(FILES ${desktop}/vellumix-compute.nemo_action ${desktop}/vellumix-verify.nemo_action
          DESTINATION ${CMAKE_INSTALL_DATADIR}/nemo/actions)

  # The metadata carries the project version and the date of its release:
  # change the date together with the version in the project() call.
  set(VELLUMIX_RELEASE_DATE 2026-12-17)
  configure_file(${desktop}/org.vellumix.vellumix.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/org.vellumix.vellumix.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/org.vellumix.vellumix.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/${size}/vellumix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/vellumix.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# Manual pages, compressed as the system's own are.
set(man_pages vellumix-cli.1)
if(VELLUMIX_GUI)
  list(APPEND man_pages vellumix.1)
endif()
find_program(GZIP_PROGRAM gzip)
foreach(page ${man_pages})
  set(source ${CMAKE_SOURCE_DIR}/resources/man/${page})
  if(GZIP_PROGRAM)
    set(packed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${packed}
      DEPENDS ${source}
      COMMENT "Compressing the manual page ${page}")
    list(APPEND packed_pages ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
if(packed_pages)
  add_custom_target(man_pages ALL DEPENDS ${packed_pages})
endif()

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME vellumix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "vellumix")
set(CPACK_PACKAGE_CONTACT "vellumix maintainers <maintainers@vellumix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop checksum utility")
set(CPACK_PACKAGE_DESCRIPTION
  "vellumix keeps a list of files and computes their hash values (36 types:
CRC, MD5, SHA-1, SHA-256, SHA-512, RIPEMD, HAVAL, Tiger, WHIRLPOOL and more)
on a worker thread, and verifies them against checksum files in any
character code and line feed. vellumix-cli is its command-line companion.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vellumix.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The translations of the toolkit's standard buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wx3.2-i18n, xdg-utils")
# The desktop's caches (menus, MIME types, icons) are refreshed by the
# triggers of the packages that own them; no maintainer scripts are needed.
include(CPack)
