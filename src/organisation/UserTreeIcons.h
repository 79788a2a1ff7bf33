#pragma once

#include <QIcon>

// The pictures of the registration dialog's tree items.
enum class UserTreeImage { Company, Department, Count, User };

QIcon UserTreeIcon(UserTreeImage image);
