# One static library per platform module and per game folder. Sources are globbed so that adding
# a file pair needs no CMake edit; CONFIGURE_DEPENDS makes Ninja notice new files.

set(MIVY_WARNINGS -Wall -Wextra -Wno-unused-parameter)

function(mivy_apply_options target)
  target_compile_options(${target} PRIVATE ${MIVY_WARNINGS})
  if(MIVY_SANITIZE)
    # The sanitizers' tables make every test program a third of a gigabyte, most of it
    # relocations and debug sections: packed relocations and compressed debug sections keep the
    # tree's objects and dozens of programs within a CI machine's disk.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined -gz)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined
                                         -Wl,-z,pack-relative-relocs -Wl,--compress-debug-sections=zlib)
  endif()
  if(MIVY_FUZZ)
    # Coverage for the fuzzer in every library; only the fuzz targets link libFuzzer's main.
    # Undefined behaviour is recoverable here only so that fuzz/ubsan.supp can name reports
    # from third-party headers; the runs halt on every other one (halt_on_error=1).
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fsanitize-recover=undefined)
  endif()
endfunction()

# mivy_library(NAME DIR dir [dir ...] [EXCLUDE file ...] [DEPS ...]) builds every .cpp directly
# inside each DIR (but the EXCLUDEd ones, named without extension) and links DEPS, the libraries
# its files use. A library sees the headers of its own root only: a platform module platform/, a
# game folder src/, the test harness tests/. The other roots come only with the libraries it
# links, and no platform library links a game one, so a platform file that includes a game header
# does not compile.
function(mivy_library name)
  cmake_parse_arguments(ARG "" "" "DIR;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  set(headers)
  set(root)
  foreach(dir ${ARG_DIR})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(REMOVE_ITEM dir_sources ${dir}/${excluded}.cpp)
      list(REMOVE_ITEM dir_headers ${dir}/${excluded}.h)
    endforeach()
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
    mivy_root_of(${dir} dir_root)
    if(root AND NOT root STREQUAL dir_root)
      message(FATAL_ERROR "${name} spans two roots: ${root} and ${dir_root}")
    endif()
    set(root ${dir_root})
  endforeach()
  # The files each library owns, for the game-library boundary test (tests/boundary).
  set_property(GLOBAL APPEND PROPERTY MIVY_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY MIVY_LIBRARY_FILES_${name} ${sources} ${headers})
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${root})
    mivy_apply_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${root})
  endif()
endfunction()

# mivy_write_library_map(FILE) writes, for every library mivy_library made and for the two
# platform libraries made by hand, the files it owns and every library it links, directly or
# not, as CMake code that the game-library boundary check includes.
function(mivy_write_library_map file)
  get_property(libraries GLOBAL PROPERTY MIVY_LIBRARIES)
  list(APPEND libraries platform_settings platform_engine_core)
  set(text "")
  foreach(library IN LISTS libraries)
    if(library STREQUAL "platform_settings" OR library STREQUAL "platform_engine_core")
      get_target_property(files ${library} SOURCES)
    else()
      get_property(files GLOBAL PROPERTY MIVY_LIBRARY_FILES_${library})
    endif()
    set(closure "")
    set(pending ${library})
    set(property LINK_LIBRARIES)
    while(pending)
      list(POP_FRONT pending current)
      # What the library links itself, then what those pass on.
      get_target_property(links ${current} ${property})
      set(property INTERFACE_LINK_LIBRARIES)
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        if(TARGET ${link} AND NOT link IN_LIST closure AND link MATCHES "^(game|platform)_")
          list(APPEND closure ${link})
          list(APPEND pending ${link})
        endif()
      endforeach()
    endwhile()
    string(APPEND text "list(APPEND MIVY_LIBRARIES ${library})\n")
    string(APPEND text "set(MIVY_FILES_${library} \"${files}\")\n")
    string(APPEND text "set(MIVY_LINKS_${library} \"${closure}\")\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# The include root a folder belongs to: platform/, src/ or tests/.
function(mivy_root_of dir out)
  foreach(candidate platform src tests)
    string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/${candidate}/" at)
    if(at EQUAL 0)
      set(${out} ${PROJECT_SOURCE_DIR}/${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${dir} is under none of platform/, src/ and tests/")
endfunction()

# A test program compiles as a few unity batches rather than file by file: its files share one
# parse of the standard library, GoogleTest and the game's headers, which is most of a test
# file's compile. A file's batch follows from a hash of its name, so a new file joins one batch
# and leaves the others as they were; the batches are dealt afresh only when a folder's file
# count doubles. All the files of a batch are one translation unit: names at file scope
# (anonymous namespaces included) must differ between the files of a folder, and a clash is a
# compile error in the author's own build (every preset builds this way).
option(MIVY_UNITY_TESTS "Compile each test program as unity batches" ON)
set(MIVY_UNITY_BATCH 4 CACHE STRING "Files a test program's unity batch holds at least (up to twice that)")

function(mivy_unity_batches target)
  set(sources ${ARGN})
  list(LENGTH sources count)
  math(EXPR limit "${count} / ${MIVY_UNITY_BATCH}")
  set(batches 1)
  math(EXPR twice "${batches} * 2")
  while(twice LESS_EQUAL limit)
    set(batches ${twice})
    math(EXPR twice "${batches} * 2")
  endwhile()
  foreach(source IN LISTS sources)
    get_filename_component(file ${source} NAME)
    string(MD5 hash ${file})
    string(SUBSTRING ${hash} 0 6 head)
    math(EXPR batch "0x${head} % ${batches}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_${batch})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# mivy_test(NAME DIR dir [EXCLUDE file ...] [DEPS ...]) builds one GoogleTest program from the
# files of DIR (but the EXCLUDEd ones, named without extension, which a shared test library
# compiles once) and registers it with ctest in batches (cmake/TestBatches.cmake), labelled by
# folder.
function(mivy_test name)
  cmake_parse_arguments(ARG "" "DIR;LABEL" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_DIR}/${excluded}.cpp)
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(MIVY_UNITY_TESTS)
    mivy_unity_batches(${name} ${sources})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Fixture files are found from the checkout's root, not from __FILE__, which the compile
  # cache may have made relative to the build tree.
  target_compile_definitions(${name} PRIVATE MIVY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  mivy_apply_options(${name})
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()
  mivy_test_batches(${name} LABEL ${ARG_LABEL} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# mivy_bench(NAME SOURCES ... DEPS ...)
function(mivy_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  mivy_apply_options(${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TestBatches.cmake)
