/*
 * Gives tests their folders and undoes process-wide changes at the end of a scope. ScopedSession
 * writes config.conf into its own temporary folder and creates the session from that file, so the
 * write has to come first.
 */
#include "support/TestDirs.h"

#include "protocol/ClientSession.h"

#include <QFile>

QString SourceDir()
{
    return QStringLiteral(TA_SOURCE_DIR);
}
QString VectorsDir()
{
    return QStringLiteral(TA_VECTORS_DIR);
}

TempFolder::TempFolder() = default;

std::filesystem::path TempFolder::StdPath(const QString& name) const
{
    return std::filesystem::path(QFile::encodeName(FilePath(name)).toStdString());
}

QString TempFolder::Write(const QString& name, const QByteArray& bytes) const
{
    QFile f(FilePath(name));
    // A short write throws just as a failed open does.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return f.fileName();
}

QByteArray TempFolder::Read(const QString& name) const
{
    QFile f(FilePath(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

ScopedSession::ScopedSession(const QByteArray& configContent)
{
    folder_.Write(QStringLiteral("config.conf"), configContent);
    CreateClientSession(folder_.StdPath(QStringLiteral("config.conf")));
}

ScopedSession::~ScopedSession()
{
    DestroyClientSession();
}

ClientSession& ScopedSession::Session() const
{
    return *GetClientSession();
}

// Keeps the name pointer and not a copy, so the name must outlive the object, as a literal does.
// wasSet_ tells an unset variable from one set to an empty value, since qgetenv gives an empty
// array for both.
ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (wasSet_)
        qputenv(name_, previous_);
    else
        qunsetenv(name_);
}
