/*
 * Parses INI text into a map of sections and keeps parsed files in a process-wide cache.
 * ReadProfileString checks the file's size and modification time at each call, parses again if
 * either differs, and looks the key up in the shared result. Parse and Value both trim and
 * lower-case the names, and the lookup's blindness to case rests on the two doing the same.
 */
#include "platform/os/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace platform {
namespace {

// One matching pair is removed: "a b" becomes a b, while a lone quote is too short to be a pair
// and stays.
QString StripQuotes(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

struct CachedFile {
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<const IniFile> ini;
};

} // namespace

IniFile IniFile::Parse(const QByteArray& content)
{
    IniFile ini;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QHash<QString, QString>* current = nullptr;
    bool currentIsFirst = false;
    const auto lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A header without ']' takes the rest of the line as its name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
            // Must be asked before operator[] creates the section below. A second section of the
            // same name then has its keys skipped.
            currentIsFirst = !ini.sections_.contains(name);
            current = &ini.sections_[name];
            continue;
        }
        if (!current || !currentIsFirst)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (key.isEmpty() || current->contains(key))
            continue;
        current->insert(key, StripQuotes(line.mid(eq + 1).trimmed()));
    }
    return ini;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    const auto s = sections_.constFind(section.trimmed().toLower());
    if (s == sections_.cend())
        return std::nullopt;
    const auto k = s->constFind(key.trimmed().toLower());
    if (k == s->cend())
        return std::nullopt;
    return *k;
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue)
{
    static std::mutex mutex;
    static QHash<QString, CachedFile> cache;

    const QFileInfo info(path);
    if (!info.isFile())
        return defaultValue;

    std::shared_ptr<const IniFile> ini;
    {
        std::lock_guard lock(mutex);
        CachedFile& entry = cache[path];
        const QDateTime modified = info.lastModified();
        if (!entry.ini || entry.size != info.size() || entry.modified != modified) {
            QFile file(path);
            // On a failed open the entry keeps its old state, so the next call tries again.
            if (!file.open(QIODevice::ReadOnly))
                return defaultValue;
            entry.ini = std::make_shared<const IniFile>(IniFile::Parse(file.readAll()));
            entry.size = info.size();
            entry.modified = modified;
        }
        // The shared pointer keeps this parse alive after the lock is released, even if another
        // thread replaces the entry.
        ini = entry.ini;
    }
    return ini->Value(section, key).value_or(defaultValue);
}

} // namespace platform
