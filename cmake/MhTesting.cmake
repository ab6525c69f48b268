# mh_add_qtest(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Builds one Qt Test executable and registers it with CTest. GUI tests run on
# the offscreen platform so they need no display. Under the sanitizers every
# test carries the LeakSanitizer suppressions for libgettextpo
# (settings/LibGettextPoLeaks.cpp), since any of them may read a PO catalog.
function(mh_add_qtest name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  if(MH_SANITIZE)
    target_link_libraries(${name} PRIVATE mhgettextpoleaks)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen")
  list(APPEND env "MH_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  # The programs under test follow LANG; the tests expect the built-in texts.
  list(APPEND env "LANG=C.UTF-8" "LANGUAGE=" "LC_ALL=")
  list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
