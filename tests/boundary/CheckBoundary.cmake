# Builds the two boundary probes: the platform-only one must compile, the one that includes a
# game header must fail, and fail because the header is not found.
foreach(var BUILD_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target boundary_platform_only
                RESULT_VARIABLE ok_result OUTPUT_VARIABLE ok_output ERROR_VARIABLE ok_output)
if(NOT ok_result EQUAL 0)
  message(FATAL_ERROR "a file with platform headers only does not compile against the platform:\n${ok_output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target boundary_reaches_game
                RESULT_VARIABLE bad_result OUTPUT_VARIABLE bad_output ERROR_VARIABLE bad_output)
if(bad_result EQUAL 0)
  message(FATAL_ERROR "a platform file that includes a game header compiled: the platform sees src/")
endif()
if(NOT bad_output MATCHES "core/SceneBase.h")
  message(FATAL_ERROR "the probe failed, but not for the game header:\n${bad_output}")
endif()
message(STATUS "the platform sees platform/ headers only")
