// Must not compile: a widget-free target reaching a QtGui header through Qt's common include folder.
#include <QtGui/QColor>
