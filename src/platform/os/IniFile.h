#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// A read-only INI file with the lookup rules of the Windows private-profile
// read: section and key names match without regard to case, blanks around
// names and values are dropped, a key may hold blanks inside, a value wrapped
// in matching quotes loses them, lines beginning with ';' are comments, and
// the first section and key of a name win. The file is UTF-8 (a BOM is skipped).
class IniFile {
public:
    static IniFile Parse(const QByteArray& content);

    // The value of a key, or nothing when the section or the key is absent.
    std::optional<QString> Value(const QString& section, const QString& key) const;

private:
    QHash<QString, QHash<QString, QString>> sections_; // lower-case names
};

// The value of a key of an INI file on disk, or the default when the file,
// the section or the key is missing. Files are parsed once and read again
// only when their size or modification time changes.
QString ReadProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue = QString());

} // namespace platform
