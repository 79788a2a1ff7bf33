#pragma once

#include <QMainWindow>

// Stands in for the main frame until it is built.
class PlaceholderWindow : public QMainWindow {
    Q_OBJECT
public:
    PlaceholderWindow();
};
