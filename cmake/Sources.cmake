# One library per layer, each linked only to the layers below it:
#   platform <- foundation <- data <- competitions <- the game
# The device libraries are private to the platform, so nothing above it can reach their headers;
# scripts/check-layers refuses the includes that would point the other way.
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
add_library(tl_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(tl_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tl_platform PRIVATE
  SOURCE_CONTENT_FOLDER="${CMAKE_SOURCE_DIR}/content"
  GL_GLEXT_PROTOTYPES=1)
target_link_libraries(tl_platform
  PUBLIC nlohmann_json::nlohmann_json Threads::Threads
  PRIVATE PkgConfig::EGL PkgConfig::GLES PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::PNG
          PkgConfig::JPEG PkgConfig::OPENAL PkgConfig::CURL PkgConfig::BULLET)

# touchline_layer(NAME BELOW FOLDER...): the layer tl_NAME from the sources of its folders under
# src/, linked to the layer BELOW it.
function(touchline_layer name below)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(tl_${name} STATIC ${sources})
  target_link_libraries(tl_${name} PUBLIC ${below})
endfunction()

touchline_layer(foundation tl_platform foundation)
touchline_layer(data tl_foundation data)
touchline_layer(competitions tl_data competitions)
# The game: start-up, the match, the footballers, the screens, the ads and the developer scenes.
touchline_layer(game tl_competitions app match footballers ui menus ads devscenes)
target_sources(tl_game PRIVATE ${CMAKE_SOURCE_DIR}/src/ComponentTypes.cpp
            ${CMAKE_SOURCE_DIR}/src/StaticState.cpp)

if(TOUCHLINE_GAME)
  add_executable(touchline ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(touchline PRIVATE tl_game)
endif()
