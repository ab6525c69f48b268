# The portable package: `cmake --install` and CPack (TGZ and ZIP) lay out one
# flat folder that runs where it is unpacked:
#   mhscores, mhscores-cli            the editor and the command-line tool
#   languages/<code>/mhscores.po      catalogs, where the translator looks
#   languages/mhscores.pot            the untranslated template
#   README.md, LICENSE, CREDITS.md, licenses/   texts and image licences
#   mhscores.desktop, mhscores.png    menu entry and icon for Linux desktops
#
# Qt is not part of the package. On Linux the archive depends on the
# system's Qt 6 (Debian 12: the libqt6core6/libqt6widgets6 packages); on
# Windows windeployqt, when found, copies Qt into the folder.

# The installed programs carry no run path: they must not find anything in
# the build tree, and they take Qt from the system's own library folders.
# (Every library of the program itself is linked in statically.)
set(CMAKE_INSTALL_RPATH "")
set(MH_PACKAGED_PROGRAMS mhscores-cli)
if(TARGET mhscores)
  list(PREPEND MH_PACKAGED_PROGRAMS mhscores)
endif()
set_target_properties(${MH_PACKAGED_PROGRAMS} PROPERTIES
  INSTALL_RPATH "${CMAKE_INSTALL_RPATH}" INSTALL_RPATH_USE_LINK_PATH OFF)
install(TARGETS ${MH_PACKAGED_PROGRAMS} RUNTIME DESTINATION . BUNDLE DESTINATION .)

# The catalogs present when CMake runs; the same layout the build gives
# them beside the built editor (MhCatalogs.cmake).
file(GLOB MH_PACKAGED_CATALOGS "${PROJECT_SOURCE_DIR}/resources/translations/*.po")
foreach(catalog IN LISTS MH_PACKAGED_CATALOGS)
  get_filename_component(code "${catalog}" NAME_WLE)
  install(FILES "${catalog}" DESTINATION "languages/${code}" RENAME mhscores.po)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/resources/translations/mhscores.pot"
  DESTINATION languages OPTIONAL)

install(FILES
  "${PROJECT_SOURCE_DIR}/README.md"
  "${PROJECT_SOURCE_DIR}/LICENSE"
  "${PROJECT_SOURCE_DIR}/resources/CREDITS.md"
  DESTINATION . OPTIONAL)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/licenses/" DESTINATION licenses OPTIONAL)

# A menu entry for Linux desktops; it runs "mhscores" from the PATH, so it
# works once the folder's programs are on the PATH (or Exec is edited).
if(NOT WIN32)
  install(FILES
    "${PROJECT_SOURCE_DIR}/resources/mhscores.desktop"
    "${PROJECT_SOURCE_DIR}/resources/icons/mhscores.png"
    DESTINATION . OPTIONAL)
endif()

# Windows: let windeployqt put the Qt libraries and plugins beside the
# editor. Not tried yet; the install goes on without Qt when it is missing.
if(WIN32 AND TARGET mhscores)
  get_target_property(MH_QMAKE Qt6::qmake IMPORTED_LOCATION)
  if(MH_QMAKE)
    get_filename_component(MH_QT_BIN "${MH_QMAKE}" DIRECTORY)
  endif()
  find_program(MH_WINDEPLOYQT windeployqt HINTS "${MH_QT_BIN}")
  if(MH_WINDEPLOYQT)
    install(CODE "
      execute_process(COMMAND \"${MH_WINDEPLOYQT}\" --no-compiler-runtime
        --dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/mhscores.exe\"
        RESULT_VARIABLE mh_result)
      if(NOT mh_result EQUAL 0)
        message(WARNING \"windeployqt failed: \${mh_result}\")
      endif()")
  endif()
endif()

set(CPACK_PACKAGE_NAME mhscores)
set(CPACK_PACKAGE_VENDOR "${MH_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
if(NOT CPACK_SYSTEM_NAME)
  set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}")
endif()
set(CPACK_PACKAGE_FILE_NAME "mhscores-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_GENERATOR TGZ ZIP)
# The archive unpacks into one folder named like the archive.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
include(CPack)
