# The help books: each language's pages under resources/help/<lang>/ are
# zipped at build time into <build>/docs/<lang>/vellumix.htb, where the
# program looks beside itself, and installed into the data folder, where
# the installed program finds them.
include(GNUInstallDirs)

set(VELLUMIX_HELP_LANGUAGES en ja)
set(VELLUMIX_HELP_BOOKS)
foreach(lang ${VELLUMIX_HELP_LANGUAGES})
  set(source_dir ${CMAKE_SOURCE_DIR}/resources/help/${lang})
  set(book ${CMAKE_BINARY_DIR}/docs/${lang}/vellumix.htb)
  # Every file of the folder goes in, by its plain name: the project file,
  # the contents, the index and the pages.
  file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${source_dir}
       ${source_dir}/*.hhp ${source_dir}/*.hhc ${source_dir}/*.hhk ${source_dir}/*.html ${source_dir}/*.png)
  list(SORT pages)
  set(page_paths)
  foreach(page ${pages})
    list(APPEND page_paths ${source_dir}/${page})
  endforeach()
  add_custom_command(
    OUTPUT ${book}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs/${lang}
    COMMAND ${CMAKE_COMMAND} -E remove -f ${book}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${book} --format=zip ${pages}
    WORKING_DIRECTORY ${source_dir}
    DEPENDS ${page_paths}
    COMMENT "Building the ${lang} help book"
    VERBATIM)
  list(APPEND VELLUMIX_HELP_BOOKS ${book})
  install(FILES ${book} DESTINATION ${CMAKE_INSTALL_DATADIR}/vellumix/docs/${lang})
endforeach()
add_custom_target(help_books ALL DEPENDS ${VELLUMIX_HELP_BOOKS})
