# Every third-party library comes from Debian packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Boost REQUIRED)
find_package(SDL2 REQUIRED)
# The web view's stand-in reads pages with libxml2's HTML parser.
find_package(LibXml2 REQUIRED)

pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)

add_library(dep_rapidjson INTERFACE)
target_include_directories(dep_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})
target_compile_definitions(dep_rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)
# Strings parsed in place (replies, table payloads) are scanned 16 bytes at a time. Every x86-64
# has SSE2. The scan reads whole aligned blocks, past a string's end within its block, which
# the sanitizers would report: their builds scan byte by byte.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64" AND NOT MIVY_SANITIZE)
  target_compile_definitions(dep_rapidjson INTERFACE RAPIDJSON_SSE2)
endif()

# Debian builds cpp-httplib as a shared library: the header only declares, and its pkg-config
# file carries the feature defines the library was built with.
pkg_check_modules(HTTPLIB_PC REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(dep_httplib INTERFACE)
target_include_directories(dep_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_link_libraries(dep_httplib INTERFACE PkgConfig::HTTPLIB_PC OpenSSL::SSL OpenSSL::Crypto
                      Threads::Threads)

add_library(dep_chipmunk INTERFACE)
target_include_directories(dep_chipmunk SYSTEM INTERFACE ${CHIPMUNK_INCLUDE_DIR})
target_link_libraries(dep_chipmunk INTERFACE ${CHIPMUNK_LIBRARY} m)

add_library(dep_beast INTERFACE)
target_include_directories(dep_beast SYSTEM INTERFACE ${Boost_INCLUDE_DIRS})
target_link_libraries(dep_beast INTERFACE Threads::Threads)
