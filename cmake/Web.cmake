# The browser build (scripts/web): the same libraries as the desktop, but Bullet, SQLite and
# SDL2 come from MINIGOLF_WEB_PREFIX, compiled for WebAssembly by scripts/lib/web_deps.sh, and
# the header-only libraries are taken from the host's Debian packages.
set(MINIGOLF_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the WebAssembly libraries")
if(NOT MINIGOLF_WEB_PREFIX)
  message(FATAL_ERROR "The web build needs -DMINIGOLF_WEB_PREFIX (scripts/web sets it)")
endif()

# Every object shares memory with the workers the ad network and remote config run on.
add_compile_options(-pthread)
add_link_options(-pthread)

# The host's header-only packages, seen through a folder of their own so the host's C library
# headers stay out of the web build.
set(web_host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir glm nlohmann stb)
  if(NOT EXISTS ${web_host_headers}/${dir})
    file(MAKE_DIRECTORY ${web_host_headers})
    file(CREATE_LINK /usr/include/${dir} ${web_host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

function(web_interface name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
endfunction()

web_interface(glm::glm ${web_host_headers})
web_interface(nlohmann_json::nlohmann_json ${web_host_headers})
web_interface(Threads::Threads)
# No HTTP client on the page: the code that would use one is compiled out.
web_interface(CURL::libcurl)

web_interface(SQLite::SQLite3 ${MINIGOLF_WEB_PREFIX}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${MINIGOLF_WEB_PREFIX}/lib/libsqlite3.a)

web_interface(SDL2::SDL2 ${MINIGOLF_WEB_PREFIX}/include ${MINIGOLF_WEB_PREFIX}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${MINIGOLF_WEB_PREFIX}/lib/libSDL2.a)
target_link_options(SDL2::SDL2 INTERFACE -sUSE_SDL=0)

set(BULLET_INCLUDE_DIRS ${MINIGOLF_WEB_PREFIX}/include/bullet)
set(BULLET_LIBRARIES ${MINIGOLF_WEB_PREFIX}/lib/libBulletDynamics.a ${MINIGOLF_WEB_PREFIX}/lib/libBulletCollision.a
    ${MINIGOLF_WEB_PREFIX}/lib/libLinearMath.a)

# WebGL 2 is OpenGL ES 3.0; emcc links its GL layer by itself.
set(GLESV2_LIBRARY "")
set(STB_INCLUDE_DIR ${web_host_headers})
# The desktop links Debian's libstb; here its implementations are compiled in once.
add_library(web_stb STATIC ${CMAKE_SOURCE_DIR}/app/web/stb_implementations.c)
target_include_directories(web_stb SYSTEM PUBLIC ${web_host_headers})
set(STB_LIBRARY web_stb)

# The game throws and catches (JSON, the protocol); emcc leaves catching out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 14 keeps coroutines under std::experimental (engine/core/coroutine.h) and says so at
# every co_await.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
