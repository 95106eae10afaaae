# gaon_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB] [DESKTOP] [WEBENGINE])
# Builds one QtTest executable under tests/ and registers it with ctest.
# Every test runs headless; XVFB runs it under a 1024x768 virtual screen, DESKTOP under a
# 1280x1024 virtual screen with a window manager (windows get a frame and a title bar).
function(gaon_add_test name)
  cmake_parse_arguments(T "XVFB;DESKTOP;WEBENGINE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test gaon_test_support ${T_LIBS})
  add_dependencies(${name} gaon_sample_data)
  if(T_DESKTOP)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24"
             ${CMAKE_SOURCE_DIR}/cmake/with_window_manager.sh $<TARGET_FILE:${name}>)
    set(platform xcb)
  elseif(T_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set(env QT_QPA_PLATFORM=${platform} QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu LANG=C.UTF-8
          ${GAON_SANITIZER_ENV})
  if(platform STREQUAL "xcb")
    # The windows under test are painted by the raster engine, so Qt's GLX integration would
    # load the machine's GL driver (Mesa's software one on a plain machine) for nothing. That
    # driver is unloaded before the sanitizer's leak check, which then sees its allocations
    # without a module name that any suppression could match.
    list(APPEND env QT_XCB_GL_INTEGRATION=none)
  endif()
  # The time-out only ends a suite that hangs past every guard of its own; it leaves room for
  # the sanitizer build on a slow machine busy with other work. The longest suite there, the
  # browser view's, takes 5 to 7 minutes with two busy processes on every core, and its longest
  # guard (over eight waits) 9 minutes: the time-out is longer than both together, so a hang is
  # told by the guard that caught it.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1500)
endfunction()
