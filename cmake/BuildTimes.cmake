# MIVY_TIME_COMPILES=ON records the CPU seconds of every compile and link in the build tree's
# compile-times.log (cmake/time-command), which scripts/ci-times reads in place of .ninja_log's
# wall times: on a machine that other work loads, only CPU seconds compare between builds.
option(MIVY_TIME_COMPILES "Record each compile's and link's CPU seconds in compile-times.log" OFF)
if(MIVY_TIME_COMPILES)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE ${PROJECT_SOURCE_DIR}/cmake/time-command)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK ${PROJECT_SOURCE_DIR}/cmake/time-command)
endif()
