# tarabead_add_window_test(<name> <sources>...)
# A QtTest executable linked with the window library, registered with CTest, run headless on the
# offscreen platform with no desktop theme (a native file dialog must never block a test run).
function(tarabead_add_window_test name)
    if(NOT TARGET tarabead_ui)
        return()
    endif()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tarabead_ui tarabead_ui_testing Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_LOGGING_RULES=qt.qpa.*=false"
        TIMEOUT 120)
endfunction()

# tarabead_add_forms(<form.ui>...)
# Generates the classes of Qt Designer forms of this folder into its build folder and adds them
# to the window library, whose users see them through the form headers (frmMain.h holds
# Ui::frmMain).
function(tarabead_add_forms)
    qt_wrap_ui(generated ${ARGN})
    # The generating rule lives in this folder, so a target of this folder runs it before the
    # library, defined in the top folder, compiles.
    string(REPLACE "/" "_" folder "${CMAKE_CURRENT_SOURCE_DIR}")
    string(MD5 folder "${folder}")
    add_custom_target(tarabead_forms_${folder} DEPENDS ${generated} SOURCES ${ARGN})
    add_dependencies(tarabead_ui tarabead_forms_${folder})
    target_include_directories(tarabead_ui PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
