# Helpers shared by every subsystem's CMakeLists.

# The common part of every test: paths compiled in, shipped data built first, the ctest entry with its label,
# time-out and environment (offscreen windows, Qt WebEngine without a sandbox when run as root).
function(_kelvo_register_test name label timeout dbus env)
  target_compile_definitions(${name} PRIVATE KELVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KELVO_BIN_DIR="${KELVO_BIN_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVO_TEST_BIN_DIR})
  add_dependencies(${name} kelvo_data)
  if(dbus)
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT timeout)
    set(timeout 600)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${label}" TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;QTWEBENGINE_DISABLE_SANDBOX=1;${env}")
endfunction()

# kelvo_add_gtest(NAME n LABEL l SOURCES ... LIBS ... [ENV ...] [DBUS] [GUI])
# A GoogleTest executable run by ctest; each test gets a private XDG_CONFIG_HOME and XDG_DATA_HOME
# (tests/support/TestEnvironment) so no test touches the user's settings.
# GUI gives the test a QGuiApplication (fonts, painting on images); otherwise a QCoreApplication.
function(kelvo_add_gtest)
  cmake_parse_arguments(T "DBUS;GUI" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testmain_gui GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testmain GTest::gtest GTest::gmock)
  endif()
  _kelvo_register_test(${T_NAME} "${T_LABEL}" "${T_TIMEOUT}" "${T_DBUS}" "${T_ENV}")
endfunction()

# kelvo_add_qtest(NAME n LABEL l SOURCES ... LIBS ... [DBUS]) : a Qt Test executable (windows), offscreen.
function(kelvo_add_qtest)
  cmake_parse_arguments(T "DBUS" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testsupport Qt6::Test)
  _kelvo_register_test(${T_NAME} "${T_LABEL}" "${T_TIMEOUT}" "${T_DBUS}" "${T_ENV}")
endfunction()

# kelvo_add_translations(TARGET t TS_FILES ... [SOURCES ...]) : builds .qm files into the program folder.
# The texts are gathered from the target's sources, or from SOURCES when given (a program whose texts live
# in its libraries).
function(kelvo_add_translations)
  cmake_parse_arguments(T "" "TARGET" "TS_FILES;SOURCES" ${ARGN})
  set_source_files_properties(${T_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KELVO_BIN_DIR}/translations)
  if(T_SOURCES)
    qt_add_translations(${T_TARGET} TS_FILES ${T_TS_FILES} SOURCES ${T_SOURCES} QM_FILES_OUTPUT_VARIABLE qm
                        LUPDATE_OPTIONS -no-obsolete)
  else()
    qt_add_translations(${T_TARGET} TS_FILES ${T_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm LUPDATE_OPTIONS -no-obsolete)
  endif()
endfunction()
