# Installation in the layout of a Linux system, and the Debian package of it (cpack -G DEB).
#   PREFIX/bin/                      the programs
#   PREFIX/share/kelvo/              their shipped data (themes, reference tables, templates, help, translations),
#                                    found by the programs as the data folder of PREFIX/bin (never written)
#   PREFIX/share/applications/       desktop entries; PREFIX/share/icons/hicolor/scalable/apps/ their icons
#   PREFIX/share/mime/packages/      the catalogue (.tally) and account (.ord) file types
#   PREFIX/share/dbus-1/services/    the mail server's service file, so the session bus starts it on demand
include(GNUInstallDirs)

set(KELVO_PROGRAMS TallyBrisk TallyCustMngmt KelvoHTML KelvoSMTPServer TallyHost)
set(KELVO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelvo)

foreach(program IN LISTS KELVO_PROGRAMS)
  if(NOT TARGET ${program})
    message(FATAL_ERROR "The program ${program} is not part of the build")
  endif()
endforeach()
install(TARGETS ${KELVO_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Everything the build copies or makes beside the programs, except the programs themselves and SQLite's
# side files of a table opened in place.
set(_kelvo_excluded)
foreach(program IN LISTS KELVO_PROGRAMS)
  list(APPEND _kelvo_excluded PATTERN ${program} EXCLUDE)
endforeach()
install(DIRECTORY ${KELVO_BIN_DIR}/ DESTINATION ${KELVO_INSTALL_DATADIR}
        ${_kelvo_excluded} PATTERN "*-wal" EXCLUDE PATTERN "*-shm" EXCLUDE PATTERN "*-journal" EXCLUDE)

set(_kelvo_packaging ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${_kelvo_packaging}/TallyBrisk.desktop ${_kelvo_packaging}/TallyCustMngmt.desktop
              ${_kelvo_packaging}/KelvoHTML.desktop ${_kelvo_packaging}/KelvoSMTPServer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
file(GLOB _kelvo_icons ${_kelvo_packaging}/icons/*.svg)
install(FILES ${_kelvo_icons} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_kelvo_packaging}/kelvo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kelvo.xml)
# The service file names the installed mail server, wherever the prefix is chosen at install time.
install(CODE "
  set(_bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(READ \"${_kelvo_packaging}/org.kelvo.SMTPServer.service.in\" _text)
  string(REPLACE \"@KELVO_INSTALL_FULL_BINDIR@\" \"\${_bindir}\" _text \"\${_text}\")
  set(_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services/org.kelvo.SMTPServer.service\")
  message(STATUS \"Installing: \${_file}\")
  file(WRITE \"\${_file}\" \"\${_text}\")
")

set(CPACK_PACKAGE_NAME tallysuite)
set(CPACK_PACKAGE_VENDOR Kelvo)
set(CPACK_PACKAGE_CONTACT "Kelvo <support@kelvo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop suite to build and run a small online shop")
set(CPACK_PACKAGE_DESCRIPTION "TallyBrisk builds a shop's catalogue and web site and publishes it; TallyCustMngmt \
downloads its orders and keeps its customers; KelvoHTML edits its pages; KelvoSMTPServer delivers its mail.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
