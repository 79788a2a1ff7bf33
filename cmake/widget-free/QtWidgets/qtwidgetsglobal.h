#pragma once
// Found first on the include path of the widget-free targets: every QtWidgets header includes this one.
// Move the code that needs QtGui or QtWidgets to ta_platform_ui or ta_gui.
#error "ta_platform and ta_core use QtCore only"
