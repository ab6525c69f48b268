# Puts the translation catalogs beside the built editor, where the
# translator looks for them: resources/translations/<code>.po becomes
# bin/languages/<code>/mhscores.po and the template bin/languages/mhscores.pot.
# The globs are checked again at every build, so catalogs added later are
# picked up; with none there yet the target simply copies nothing.
file(GLOB MH_CATALOG_FILES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/resources/translations/*.po")
file(GLOB MH_CATALOG_TEMPLATE CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/resources/translations/mhscores.pot")

set(MH_BUILT_CATALOGS)
foreach(catalog IN LISTS MH_CATALOG_FILES)
  get_filename_component(code "${catalog}" NAME_WLE)
  set(built "${MH_BIN_DIR}/languages/${code}/mhscores.po")
  add_custom_command(OUTPUT "${built}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${catalog}" "${built}"
    DEPENDS "${catalog}"
    COMMENT "Copying the ${code} catalog"
    VERBATIM)
  list(APPEND MH_BUILT_CATALOGS "${built}")
endforeach()
foreach(template IN LISTS MH_CATALOG_TEMPLATE)
  set(built "${MH_BIN_DIR}/languages/mhscores.pot")
  add_custom_command(OUTPUT "${built}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${template}" "${built}"
    DEPENDS "${template}"
    COMMENT "Copying the catalog template"
    VERBATIM)
  list(APPEND MH_BUILT_CATALOGS "${built}")
endforeach()

add_custom_target(catalogs ALL DEPENDS ${MH_BUILT_CATALOGS})
if(TARGET mhscores)
  add_dependencies(mhscores catalogs)
endif()
