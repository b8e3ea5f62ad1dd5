# Helpers shared by every subsystem's CMakeLists.

# kelvo_add_gtest(NAME n LABEL l SOURCES ... LIBS ... [ENV ...] [DBUS] [GUI])
# GUI gives the test a QGuiApplication (fonts, painting on images); otherwise a QCoreApplication.
# A GoogleTest executable run by ctest; each test gets a private XDG_CONFIG_HOME and XDG_DATA_HOME
# (tests/support/TestEnvironment) so no test touches the user's settings.
function(kelvo_add_gtest)
  cmake_parse_arguments(T "DBUS;GUI" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVO_TEST_BIN_DIR})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testmain_gui GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testmain GTest::gtest GTest::gmock)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE KELVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             KELVO_BIN_DIR="${KELVO_BIN_DIR}")
  add_dependencies(${T_NAME} kelvo_data)
  if(T_DBUS)
    add_test(NAME ${T_NAME} COMMAND dbus-run-session -- $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;QTWEBENGINE_DISABLE_SANDBOX=1;${T_ENV}")
endfunction()

# kelvo_add_qtest(NAME n LABEL l SOURCES ... LIBS ... [DBUS]) : a Qt Test executable (windows), offscreen.
function(kelvo_add_qtest)
  cmake_parse_arguments(T "DBUS" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVO_TEST_BIN_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvo_testsupport Qt6::Test)
  target_compile_definitions(${T_NAME} PRIVATE KELVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             KELVO_BIN_DIR="${KELVO_BIN_DIR}")
  add_dependencies(${T_NAME} kelvo_data)
  if(T_DBUS)
    add_test(NAME ${T_NAME} COMMAND dbus-run-session -- $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;QTWEBENGINE_DISABLE_SANDBOX=1;${T_ENV}")
endfunction()

# kelvo_add_translations(TARGET t TS_FILES ...) : builds .qm files into the program folder.
function(kelvo_add_translations)
  cmake_parse_arguments(T "" "TARGET" "TS_FILES" ${ARGN})
  set_source_files_properties(${T_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KELVO_BIN_DIR}/translations)
  qt_add_translations(${T_TARGET} TS_FILES ${T_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm LUPDATE_OPTIONS -no-obsolete)
endfunction()
