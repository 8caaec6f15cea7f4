# One static library per platform module and per game folder. Sources are globbed so that adding
# a file pair needs no CMake edit; CONFIGURE_DEPENDS makes Ninja notice new files.

set(MIVY_WARNINGS -Wall -Wextra -Wno-unused-parameter)

function(mivy_apply_options target)
  target_compile_options(${target} PRIVATE ${MIVY_WARNINGS})
  if(MIVY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(MIVY_FUZZ)
    # Coverage for the fuzzer in every library; only the fuzz targets link libFuzzer's main.
    # Undefined behaviour is recoverable here only so that fuzz/ubsan.supp can name reports
    # from third-party headers; the runs halt on every other one (halt_on_error=1).
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fsanitize-recover=undefined)
  endif()
endfunction()

# mivy_library(NAME DIR dir [dir ...] [DEPS ...]) builds every .cpp directly inside each DIR.
function(mivy_library name)
  cmake_parse_arguments(ARG "" "" "DIR;DEPS" ${ARGN})
  set(sources)
  set(headers)
  foreach(dir ${ARG_DIR})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/src)
  if(sources)
    mivy_apply_options(${name})
  endif()
endfunction()

# mivy_test(NAME DIR dir [DEPS ...]) builds one GoogleTest program from DIR and registers it.
function(mivy_test name)
  cmake_parse_arguments(ARG "" "DIR;LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  mivy_apply_options(${name})
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# mivy_bench(NAME SOURCES ... DEPS ...)
function(mivy_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  mivy_apply_options(${name})
endfunction()

include(GoogleTest)
