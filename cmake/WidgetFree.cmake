# ta_widget_free(<target>): the target's sources may use QtCore, never QtGui
# or QtWidgets. They see no include folder of those modules, and a header
# reached through Qt's common include folder (<QtGui/QColor>) stops the
# compilation: the folder widget-free/ comes first on the include path and
# holds headers that every QtGui and QtWidgets header includes, each an #error.
function(ta_widget_free target)
    target_include_directories(${target} BEFORE PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/widget-free)
endfunction()
