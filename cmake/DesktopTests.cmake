# The integration tests of the real game on a real desktop: what the offscreen platform cannot
# show. Each script in tests/x11/ but the shared session module is one test, labelled x11: a
# private X server (Xvfb) with the openbox window manager, driven by real input through XTest.
# Each script in tests/wayland/ is one test, labelled wayland: a headless Wayland desktop (sway)
# with no X server. A script that cannot start its desktop at all says so and exits with 77,
# which counts as skipped. They take turns: each times what a player would wait for (a splash's
# two seconds, a window manager's framing), which a machine busy with several desktops at once
# can stretch past what the test allows.
find_program(BRENMOOR_PYTHON3 python3)

function(brenmoor_add_desktop_tests label)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${label}/*.py)
  list(REMOVE_ITEM scripts ${CMAKE_SOURCE_DIR}/tests/${label}/${label}session.py)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${label}_${name} COMMAND ${BRENMOOR_PYTHON3} ${script} $<TARGET_FILE:brenmoor>)
    set_tests_properties(${label}_${name} PROPERTIES
      LABELS ${label}
      SKIP_RETURN_CODE 77
      RESOURCE_LOCK brenmoor_desktop
      TIMEOUT 180)
  endforeach()
endfunction()

brenmoor_add_desktop_tests(x11)
brenmoor_add_desktop_tests(wayland)
