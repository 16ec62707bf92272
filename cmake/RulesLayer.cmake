# The rules-layer check in the build: every rules folder is scanned whenever one of its files changes,
# and its library is built only after the scan passes, so a platform, shell or services include in
# rules code fails the build.
set(TWELVE_RULES_LAYER_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CheckRulesLayer.cmake")

# Checks `dir` (absolute); `target`, when it exists, waits for the check.
function(twelve_check_rules_layer name dir target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.hpp" "${dir}/*.cpp" "${dir}/*.inc")
  set(stamp "${CMAKE_BINARY_DIR}/rules-layer/${name}.checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DDIRS=${dir}" "-DSTAMP=${stamp}" -P "${TWELVE_RULES_LAYER_SCRIPT}"
    DEPENDS ${sources} "${TWELVE_RULES_LAYER_SCRIPT}"
    COMMENT "Checking that ${name} includes nothing above the rules layer"
    VERBATIM)
  add_custom_target(${name}_layer_check ALL DEPENDS "${stamp}")
  if(TARGET ${target})
    add_dependencies(${target} ${name}_layer_check)
  endif()
endfunction()

# Every game's rules/ (target <game>_rules), the shared rules pieces and geometry, and the chess engine.
function(twelve_check_all_rules_layers)
  file(GLOB rules_dirs LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/games/*/rules")
  foreach(dir IN LISTS rules_dirs)
    if(IS_DIRECTORY "${dir}")
      get_filename_component(game_dir "${dir}" DIRECTORY)
      get_filename_component(game "${game_dir}" NAME)
      twelve_check_rules_layer(${game}_rules "${dir}" ${game}_rules)
    endif()
  endforeach()
  twelve_check_rules_layer(common_geometry "${PROJECT_SOURCE_DIR}/games/common/geometry" twelve_geometry)
  if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/games/chess/engine")
    twelve_check_rules_layer(chess_engine "${PROJECT_SOURCE_DIR}/games/chess/engine" chess_engine)
  endif()
endfunction()
