# The launcher's music files and menu music, as a library of their own so that
# their tests link them without the rest of the launcher.
add_library(dravunel_launcher_music STATIC
  ${CMAKE_CURRENT_LIST_DIR}/mp3file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_music.cpp)
target_include_directories(dravunel_launcher_music PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dravunel_launcher_music PUBLIC dravunel_almp3 PkgConfig::ALLEGRO)
