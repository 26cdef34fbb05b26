# Libraries of the browser build under the target names the desktop build finds installed.
add_subdirectory(${CMAKE_SOURCE_DIR}/web/deps ${CMAKE_BINARY_DIR}/deps/build)

# Header-only libraries from the Debian packages, copied to a folder of their own so the
# host's /usr/include (built for another platform) stays off the include path.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/deps/include)
foreach(folder fmt spdlog nlohmann CLI tsl fast_float)
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (bash tools/setup.sh web installs it)")
  endif()
  file(COPY /usr/include/${folder} DESTINATION ${WEB_HEADERS})
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${WEB_HEADERS})
target_compile_definitions(web_headers INTERFACE FMT_HEADER_ONLY)
foreach(name nlohmann_json::nlohmann_json fmt::fmt spdlog::spdlog CLI11::CLI11)
  add_library(${name} ALIAS web_headers)
endforeach()

# What engine/platform/web/ replaces.
set(WEB_REPLACED_SOURCES
  ${CMAKE_SOURCE_DIR}/engine/assets/FontLocator.cpp)
set(PLATFORM_LIBRARIES)
# -O2: as fast here as -O3, and smaller.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
