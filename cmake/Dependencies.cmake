# Every library comes from the distribution's packages (see tools/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(SDL2 REQUIRED)
# The map generator writes 16-bit height images.
find_package(PNG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Header-only packages without a CMake config of their own.
find_path(DATE_INCLUDE_DIR date/date.h REQUIRED)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
# What only the tests and benchmarks use; a plain build of the game needs none of it.
if(MUDHAUL_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MUDHAUL_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(MUDHAUL_TESTS OR MUDHAUL_BENCH)
  # The packaged HTTP server library is compiled, with TLS and compression on: take its flags.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

add_library(mh_dep_bullet INTERFACE)
target_include_directories(mh_dep_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(mh_dep_bullet INTERFACE ${BULLET_LIBRARIES})

add_library(mh_dep_openal INTERFACE)
target_include_directories(mh_dep_openal SYSTEM INTERFACE ${OPENAL_INCLUDE_DIR})
target_link_libraries(mh_dep_openal INTERFACE ${OPENAL_LIBRARY})

add_library(mh_dep_headers INTERFACE)
target_include_directories(mh_dep_headers SYSTEM INTERFACE ${DATE_INCLUDE_DIR} ${STB_INCLUDE_DIR})
target_link_libraries(mh_dep_headers INTERFACE glm::glm nlohmann_json::nlohmann_json)
