# One object library per source folder; every executable links all of their objects,
# so the subsystems may call each other freely.
set(TOUCHLINE_SUBSYSTEMS foundation data match footballers competitions ui menus ads devscenes)

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
add_library(tl_platform OBJECT ${PLATFORM_SOURCES})
target_include_directories(tl_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tl_platform PRIVATE
  TOUCHLINE_SOURCE_CONTENT="${CMAKE_SOURCE_DIR}/content"
  GL_GLEXT_PROTOTYPES=1)
target_link_libraries(tl_platform
  PUBLIC nlohmann_json::nlohmann_json Threads::Threads
  PRIVATE PkgConfig::EGL PkgConfig::GLES PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::PNG
          PkgConfig::JPEG PkgConfig::OPENAL PkgConfig::CURL PkgConfig::BULLET)

set(TOUCHLINE_OBJECTS $<TARGET_OBJECTS:tl_platform>)
foreach(sub ${TOUCHLINE_SUBSYSTEMS})
  file(GLOB_RECURSE SUB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
  if(SUB_SOURCES)
    add_library(tl_${sub} OBJECT ${SUB_SOURCES})
    target_include_directories(tl_${sub} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(tl_${sub} PUBLIC nlohmann_json::nlohmann_json)
    list(APPEND TOUCHLINE_OBJECTS $<TARGET_OBJECTS:tl_${sub}>)
  endif()
endforeach()

# Everything but main(): linked into the game, the tests, the tools and the benchmarks.
add_library(touchline_core STATIC ${TOUCHLINE_OBJECTS} ${CMAKE_SOURCE_DIR}/src/ComponentTypes.cpp
            ${CMAKE_SOURCE_DIR}/src/StaticState.cpp)
target_include_directories(touchline_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(touchline_core PUBLIC
  nlohmann_json::nlohmann_json Threads::Threads
  PkgConfig::EGL PkgConfig::GLES PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::PNG
  PkgConfig::JPEG PkgConfig::OPENAL PkgConfig::CURL PkgConfig::BULLET)

if(TOUCHLINE_GAME)
  add_executable(touchline ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(touchline PRIVATE touchline_core)
endif()
