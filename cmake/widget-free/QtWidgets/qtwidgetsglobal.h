#pragma once
// Found first on the include path of the widget-free targets: every QtWidgets header includes this one.
#error "ta_platform and ta_core use QtCore only: move the code that needs QtGui or QtWidgets to ta_platform_ui or ta_gui"
