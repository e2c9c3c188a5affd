# tarabead_add_window_test(<name> <sources>...)
# A QtTest executable linked with the window library, registered with CTest, run headless on the
# offscreen platform with no desktop theme (a native file dialog must never block a test run).
function(tarabead_add_window_test name)
    if(TARABEAD_CORE_ONLY)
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

# tarabead_add_forms(<library> <form.ui>...)
# Generates the classes of Qt Designer forms of this folder into its build folder for library,
# whose users see them through the form headers (frmMain.h holds Ui::frmMain).
function(tarabead_add_forms library)
    qt_wrap_ui(generated ${ARGN})
    target_sources(${library} PRIVATE ${generated})
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
