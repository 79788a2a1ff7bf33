#pragma once

#include <QString>

// A label text as a place with nothing to focus shows it (a heading, a list
// column's title): "(&C)" goes as a whole, "&c" shows as "c" and "&&" as "&".
QString WithoutMnemonic(QString text);
