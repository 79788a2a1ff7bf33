/*
 * Builds an 800 by 600 window whose title and central label show the same text.
 */
#include "app/PlaceholderWindow.h"

#include "text/UiText.h"

#include <QLabel>

PlaceholderWindow::PlaceholderWindow()
{
    setWindowTitle(LoadUiText("IDS_S_APP_WINDOW_TITLE"));
    setCentralWidget(new QLabel(LoadUiText("IDS_S_APP_WINDOW_TITLE"), this));
    resize(800, 600);
}
