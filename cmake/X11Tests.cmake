# The integration tests of the real game on a private X server (Xvfb) with the openbox window
# manager, driven by real input through XTest: what the offscreen platform cannot show. Each
# script in tests/x11/ but the shared session module is one test, labelled x11; a script that
# cannot start an X server at all says so and exits with 77, which counts as skipped.
find_program(BRENMOOR_PYTHON3 python3)
file(GLOB BRENMOOR_X11_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/x11/*.py)
list(REMOVE_ITEM BRENMOOR_X11_TESTS ${CMAKE_SOURCE_DIR}/tests/x11/x11session.py)
foreach(script ${BRENMOOR_X11_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME x11_${name} COMMAND ${BRENMOOR_PYTHON3} ${script} $<TARGET_FILE:brenmoor>)
  set_tests_properties(x11_${name} PROPERTIES
    LABELS x11
    SKIP_RETURN_CODE 77
    TIMEOUT 120)
endforeach()
