# The web site's checks in real browsers, run by `ctest --preset web` (tools/check/web_tests.sh
# sets VELMORA_WEB_SITE to the site built by ./web.sh): against this build's Linux program and its
# pictures of a page. Each script is a test of its own, labelled "web", so that
# `ctest --preset web -R touch` runs one. They take a browser each, one after another.
set(site ${VELMORA_WEB_SITE})
set(pictures ${CMAKE_CURRENT_BINARY_DIR}/web_pictures)
set(checks ${PROJECT_SOURCE_DIR}/tests/web)
set(on_bus ${VELMORA_TEST_SUPPORT}/on_accessibility_bus.sh)
set(xvfb xvfb-run -a -s "-screen 0 1600x1200x24")

# The Linux window's pictures of the page from (13, 4), in English and German, that the page's
# pictures are compared with.
set(draw "xvfb-run -a -s \"-screen 0 1280x1024x24\" \"$2\"")
add_test(NAME web_linux_pictures
         COMMAND sh -c
                 "mkdir -p \"$1/languages/de\" && ${draw} \"$1\" && ${draw} \"$1/languages/de\" de"
                 - ${pictures} $<TARGET_FILE:screenshot>)
set_tests_properties(web_linux_pictures PROPERTIES FIXTURES_SETUP web_pictures)

add_test(NAME web_browser_checks
         COMMAND /usr/bin/python3 ${checks}/browser_checks.py ${site} $<TARGET_FILE:velmora>
                 ${pictures}/screenshot.png)
add_test(NAME web_touch_checks
         COMMAND /usr/bin/python3 ${checks}/touch_checks.py ${site} $<TARGET_FILE:velmora>)
add_test(NAME web_screen_reader_checks
         COMMAND /usr/bin/python3 ${checks}/screen_reader_checks.py ${site} $<TARGET_FILE:velmora>)
add_test(NAME web_described_window_checks
         COMMAND /usr/bin/python3 ${checks}/described_window_checks.py ${site}
                 $<TARGET_FILE:velmora>)
add_test(NAME web_orca_page_walk
         COMMAND ${on_bus} /usr/bin/python3 ${checks}/orca_page_walk.py ${site} en)
add_test(NAME web_orca_page_walk_german
         COMMAND ${on_bus} /usr/bin/python3 ${checks}/orca_page_walk.py ${site} de)
add_test(NAME web_engine_checks
         COMMAND ${xvfb} /usr/bin/python3 ${checks}/engine_checks.py ${site} $<TARGET_FILE:velmora>
                 ${pictures}/screenshot.png)
set_tests_properties(web_linux_pictures web_browser_checks web_touch_checks
                     web_screen_reader_checks web_described_window_checks web_orca_page_walk web_orca_page_walk_german
                     web_engine_checks
    PROPERTIES LABELS web TIMEOUT 1800 RESOURCE_LOCK browser)
set_tests_properties(web_browser_checks web_engine_checks PROPERTIES FIXTURES_REQUIRED web_pictures)
# Orca, one at a time across the desktop's walks too.
set_tests_properties(web_orca_page_walk web_orca_page_walk_german
    PROPERTIES RESOURCE_LOCK "browser;private_x_server")
