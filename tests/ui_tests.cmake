# Tests of the QML module `Quorvanel`: C++ tests of its logic, the Quick tests of the shared elements,
# and the screenshot sheet (rendered under Xvfb into <build>/screenshots).

find_package(Qt6 6.4 REQUIRED COMPONENTS QuickTest)

function(quorvanel_ui_test name source)
  quorvanel_test(${name} ${source})
  target_link_libraries(${name} PRIVATE ui)
endfunction()

quorvanel_ui_test(test_theme ui/core/theme/test_theme.cpp)
target_sources(test_theme PRIVATE support/fake_platform_flags.h)
quorvanel_ui_test(test_app_fonts ui/core/theme/test_app_fonts.cpp)
quorvanel_ui_test(test_shell_model ui/desktop/test_shell_model.cpp)
target_sources(test_shell_model PRIVATE support/shell_stack.h support/fake_window_control.h)
quorvanel_ui_test(test_app_screens ui/desktop/test_app_screens.cpp)
target_sources(test_app_screens PRIVATE support/app_stack.h support/fake_window_control.h support/fake_web_engine.h
  support/noticed_app_stack.h)
quorvanel_ui_test(test_takvim_view_model ui/takvim/test_takvim_view_model.cpp)
# The calendar file, read back by an independent reader: Debian's python3-icalendar, so the
# system's own interpreter before any other on the path.
find_program(QUORVANEL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUORVANEL_SYSTEM_PYTHON python3)
quorvanel_ui_test(test_calendar_export ui/takvim/test_calendar_export.cpp)
target_compile_definitions(test_calendar_export PRIVATE PYTHON="${QUORVANEL_SYSTEM_PYTHON}"
                           READ_CALENDAR="${CMAKE_CURRENT_SOURCE_DIR}/ui/takvim/read_calendar.py")
quorvanel_ui_test(test_vitrin_view_model ui/vitrin/test_vitrin_view_model.cpp)
quorvanel_ui_test(test_connections ui/hesaplar/test_connections.cpp)
quorvanel_ui_test(test_sosyal_view_model ui/sosyal/test_sosyal_view_model.cpp)
quorvanel_ui_test(test_sheet_models ui/sheets/test_sheet_models.cpp)
quorvanel_ui_test(test_home_view_model ui/home/test_home_view_model.cpp)
target_sources(test_home_view_model PRIVATE support/fake_display_timer.h)
# The application's keys: Ctrl+Z's take-back and the F1 sheet against the keys the QML binds.
quorvanel_ui_test(test_shortcuts ui/shortcuts/test_shortcuts.cpp)
target_compile_definitions(test_shortcuts PRIVATE QUORVANEL_UI_DIR="${PROJECT_SOURCE_DIR}/app/ui")
quorvanel_ui_test(test_shown_rebuild ui/core/test_shown_rebuild.cpp)
quorvanel_ui_test(test_rows_model ui/core/test_rows_model.cpp)
quorvanel_ui_test(test_widget_logic ui/core/widgets/test_widget_logic.cpp)
target_sources(test_widget_logic PRIVATE support/fake_display_timer.h)
# Every text element of the QML module names its format: service text is drawn plain.
quorvanel_test(test_qml_text_formats ui/core/test_qml_text_formats.cpp)
target_compile_definitions(test_qml_text_formats PRIVATE QUORVANEL_UI_DIR="${PROJECT_SOURCE_DIR}/app/ui")

# The embedded web pages: the missing-runtime panel's model, the embedded screen and the render host
# over a fake engine.
quorvanel_ui_test(test_web_view2_missing_model ui/web/test_web_view2_missing_model.cpp)
quorvanel_ui_test(test_embedded_web_screen ui/web/test_embedded_web_screen.cpp)
target_sources(test_embedded_web_screen PRIVATE support/fake_web_engine.h)
quorvanel_ui_test(test_render_host ui/web/test_render_host.cpp)
target_sources(test_render_host PRIVATE support/fake_web_engine.h)

# Real pages in the web engine under Xvfb, from a loopback server.
add_executable(test_web_engine_pages web/test_web_engine_pages.cpp)
target_link_libraries(test_web_engine_pages PRIVATE ui uiplugin test_support Qt6::Test quorvanel_warnings)
add_dependencies(test_web_engine_pages quorvanel_web_session)
add_test(NAME test_web_engine_pages COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:test_web_engine_pages>)
set_tests_properties(test_web_engine_pages PROPERTIES TIMEOUT 180 ENVIRONMENT "${QUORVANEL_WEB_TEST_ENVIRONMENT}")

# The render host with the web engine against the demo service, under Xvfb.
add_executable(test_render_with_demo web/test_render_with_demo.cpp demo/demo_session.h support/fake_platform_flags.h)
target_include_directories(test_render_with_demo PRIVATE demo)
target_link_libraries(test_render_with_demo PRIVATE ui uiplugin test_support Qt6::Test quorvanel_warnings)
target_compile_definitions(test_render_with_demo PRIVATE QUORVANEL_DEMO_SERVICE="$<TARGET_FILE:quorvanel-demo-service>")
add_dependencies(test_render_with_demo quorvanel_web_session quorvanel-demo-service)
add_test(NAME test_render_with_demo COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:test_render_with_demo>)
set_tests_properties(test_render_with_demo PROPERTIES TIMEOUT 240 ENVIRONMENT "${QUORVANEL_WEB_TEST_ENVIRONMENT}")

# What the Quick test mains and the screenshot sheets share.
add_library(qml_support STATIC qml/quick_test_setup.h qml/quick_test_setup.cpp qml/sheet_shot.h qml/sheet_shot.cpp)
target_include_directories(qml_support PUBLIC qml)
target_link_libraries(qml_support PUBLIC ui Qt6::Test PRIVATE quorvanel_warnings)

add_library(qml_fixture STATIC qml/qml_fixture.h qml/qml_fixture.cpp support/fake_platform_flags.h support/fake_display_timer.h)
target_include_directories(qml_fixture PUBLIC qml)
target_link_libraries(qml_fixture PUBLIC ui test_support PRIVATE quorvanel_warnings)

add_executable(test_qml_widgets qml/qml_test_main.cpp)
target_link_libraries(test_qml_widgets PRIVATE qml_fixture qml_support uiplugin Qt6::QuickTest quorvanel_warnings)
add_test(NAME test_qml_widgets COMMAND test_qml_widgets -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_widgets.qml)
set_tests_properties(test_qml_widgets PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(widget_sheet qml/widget_sheet.cpp)
target_link_libraries(widget_sheet PRIVATE qml_fixture uiplugin Qt6::Test quorvanel_warnings)
add_test(NAME screenshot_widgets
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:widget_sheet>
                 ${CMAKE_CURRENT_SOURCE_DIR}/qml/WidgetSheet.qml ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_widgets PROPERTIES TIMEOUT 120)

# The sign-in page and the consent notice: Quick tests and screenshots.
add_library(sign_in_fixture STATIC qml/sign_in/sign_in_fixture.cpp support/fake_platform_flags.h)
target_include_directories(sign_in_fixture PUBLIC qml/sign_in)
target_link_libraries(sign_in_fixture PUBLIC ui test_support Qt6::Test PRIVATE quorvanel_warnings)

add_executable(test_qml_sign_in qml/sign_in/sign_in_test_main.cpp)
target_link_libraries(test_qml_sign_in PRIVATE sign_in_fixture qml_support uiplugin Qt6::QuickTest quorvanel_warnings)
add_test(NAME test_qml_sign_in COMMAND test_qml_sign_in -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/sign_in)
set_tests_properties(test_qml_sign_in PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(sign_in_sheet qml/sign_in/sign_in_sheet.cpp)
target_link_libraries(sign_in_sheet PRIVATE sign_in_fixture qml_support uiplugin quorvanel_warnings)
add_test(NAME screenshot_sign_in
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:sign_in_sheet> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_sign_in PROPERTIES TIMEOUT 120)

# The whole application under Xvfb with a window manager, a keyring and the demo service; the
# system browser is replaced through BROWSER. Screenshots of each step go to <build>/screenshots.
add_executable(e2e_browser e2e/e2e_browser.cpp)
target_include_directories(e2e_browser PRIVATE support)
target_link_libraries(e2e_browser PRIVATE Qt6::Network QCoro6::Network quorvanel_warnings)

# One whole-app test program: the app, the demo service and the replaced browser, under Xvfb with a
# private keyring in a throw-away home.
function(add_app_test name timeout)
  add_executable(${name} e2e/${name}.cpp e2e/app_driver.h)
  target_link_libraries(${name} PRIVATE Qt6::Test quorvanel_warnings)
  target_compile_definitions(${name} PRIVATE
    QUORVANEL_RUNNER="$<TARGET_FILE:quorvanel_social>"
    QUORVANEL_DEMO_SERVICE="$<TARGET_FILE:quorvanel-demo-service>"
    QUORVANEL_E2E_BROWSER="$<TARGET_FILE:e2e_browser>")
  add_dependencies(${name} quorvanel_social quorvanel-demo-service e2e_browser)
  add_test(NAME ${name}
           COMMAND xvfb-run -a -s "-screen 0 1400x1000x24"
                   dbus-run-session -- ${CMAKE_CURRENT_SOURCE_DIR}/support/with_keyring.sh
                   $<TARGET_FILE:${name}>)
  # Approving renders the item's picture in the web engine.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
                       "QUORVANEL_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots;${QUORVANEL_WEB_TEST_ENVIRONMENT}")
endfunction()

add_app_test(test_app_e2e 900)
# Its embedded pages have the app's 3 s to sign out as they close; with another whole-app or web-engine
# test beside it on two cores that is not always enough, so it runs alone.
set_tests_properties(test_app_e2e PROPERTIES RUN_SERIAL TRUE)
# Faults driven through the demo service's controls.
add_app_test(test_app_faults 400)
# No secret in the app's output, the command lines or the files it writes.
add_app_test(test_app_secrets 200)
# Two minutes of scripted use: no web process, descriptor or QML warning left behind. The web engine's
# processes are counted, so it runs alone.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_app_test(test_app_day_of_use 400)
  target_sources(test_app_day_of_use PRIVATE e2e/day_of_use.h support/process_table.h)
  target_include_directories(test_app_day_of_use PRIVATE support)
  set_tests_properties(test_app_day_of_use PROPERTIES RUN_SERIAL TRUE)
endif()

# The window frame and the navigation shell: Quick tests and screenshots.
add_library(frame_fixture STATIC qml/desktop/frame_fixture.cpp support/shell_stack.h support/fake_window_control.h
                                 support/fake_platform_flags.h support/fake_web_engine.h)
target_include_directories(frame_fixture PUBLIC qml/desktop)
target_link_libraries(frame_fixture PUBLIC ui test_support Qt6::Test PRIVATE quorvanel_warnings)

add_executable(test_qml_frame qml/desktop/frame_test_main.cpp)
target_link_libraries(test_qml_frame PRIVATE frame_fixture qml_support uiplugin Qt6::QuickTest quorvanel_warnings)
add_test(NAME test_qml_frame COMMAND test_qml_frame -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/desktop)
set_tests_properties(test_qml_frame PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(frame_sheet qml/desktop/frame_sheet.cpp)
target_link_libraries(frame_sheet PRIVATE frame_fixture qml_support uiplugin quorvanel_warnings)
add_test(NAME screenshot_frame
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:frame_sheet> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_frame PROPERTIES TIMEOUT 180)

# The calendar and the sheets: Quick tests on a fixed day.
add_library(takvim_fixture STATIC qml/takvim/takvim_fixture.cpp support/fake_platform_flags.h)
target_include_directories(takvim_fixture PUBLIC qml/takvim)
target_link_libraries(takvim_fixture PUBLIC ui test_support Qt6::Test PRIVATE quorvanel_warnings)

add_executable(test_qml_takvim qml/takvim/takvim_test_main.cpp)
target_link_libraries(test_qml_takvim PRIVATE takvim_fixture qml_support uiplugin Qt6::QuickTest quorvanel_warnings)
add_test(NAME test_qml_takvim COMMAND test_qml_takvim -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/takvim)
set_tests_properties(test_qml_takvim PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(takvim_sheet qml/takvim/takvim_sheet.cpp)
target_link_libraries(takvim_sheet PRIVATE takvim_fixture qml_support uiplugin quorvanel_warnings)
add_test(NAME screenshot_takvim
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:takvim_sheet> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_takvim PROPERTIES TIMEOUT 120)

# The home screen over the same fixture.
add_test(NAME test_qml_home COMMAND test_qml_takvim -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/home)
set_tests_properties(test_qml_home PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
add_executable(home_sheet qml/home/home_sheet.cpp)
target_link_libraries(home_sheet PRIVATE takvim_fixture qml_support uiplugin quorvanel_warnings)
add_test(NAME screenshot_home
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:home_sheet> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_home PROPERTIES TIMEOUT 120)

# The showcase over the same fixture.
add_executable(vitrin_sheet qml/takvim/vitrin_sheet.cpp)
target_link_libraries(vitrin_sheet PRIVATE takvim_fixture qml_support uiplugin quorvanel_warnings)
add_test(NAME screenshot_vitrin
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:vitrin_sheet> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screenshot_vitrin PROPERTIES TIMEOUT 120)
