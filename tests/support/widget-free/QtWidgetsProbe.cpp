// Must not compile: a widget-free target reaching a QtWidgets header through Qt's common include folder.
#include <QtWidgets/QWidget>
