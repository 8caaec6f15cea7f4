# The game and its platform read outside JSON only through engine::JsonReader, which bounds the
# nesting before RapidJSON's recursive parser runs: a direct parse of a download or a reply can be
# driven out of stack by a few kilobytes of brackets. This check refuses, in src/, platform/ and
# tools/ (the reader's own files aside), every entry point into that parser: a member call of
# Parse (a tinyxml2 parse is told apart by its XML_SUCCESS test on the same line), the in-place,
# stream and iterative parses, a document's Populate, and RapidJSON's reader itself.
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(reader_files "${SOURCE_DIR}/platform/engine/JsonReader.h" "${SOURCE_DIR}/platform/engine/JsonReader.cpp")
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/platform/*.h"
     "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp")
list(REMOVE_ITEM files ${reader_files})
list(LENGTH files count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} source files under ${SOURCE_DIR}: not the checkout")
endif()

set(found "")
set(entries "ParseInsitu|ParseStream|kParseIterativeFlag|GenericReader|rapidjson::Reader|rapidjson/reader\\.h|[.>][ \t]*Populate[ \t]*\\(")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  # Most files name none of them: the cheap look first.
  string(FIND "${text}" "Parse" parse)
  string(FIND "${text}" "Reader" reader)
  string(FIND "${text}" "reader.h" header)
  string(FIND "${text}" "Populate" populate)
  if(parse EQUAL -1 AND reader EQUAL -1 AND header EQUAL -1 AND populate EQUAL -1)
    continue()
  endif()
  # A list separator inside the text would split the matches below.
  string(REPLACE ";" "," text "${text}")
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
  string(REGEX MATCHALL "[.>][ \t]*Parse[ \t]*[<(][^\n]*" calls "${text}")
  foreach(call IN LISTS calls)
    if(NOT call MATCHES "XML_SUCCESS")
      string(APPEND found "\n  ${name}: ${call}")
    endif()
  endforeach()
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${entries}")
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${name}: ${line}")
    endif()
  endforeach()
endforeach()

if(NOT found STREQUAL "")
  message(FATAL_ERROR "RapidJSON's parser is entered outside engine::JsonReader (use JsonReader::parse, "
                      "parseInPlace or parseEvents):${found}")
endif()
message(STATUS "${count} files read JSON through engine::JsonReader only")
