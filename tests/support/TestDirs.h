#pragma once

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

// Paths of the source tree and of its known-answer vectors (tests/vectors).
QString SourceDir();
QString VectorsDir();

// A temporary folder removed with the object; files are written into it by name.
class TempFolder {
public:
    TempFolder();
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    std::filesystem::path StdPath(const QString& name) const;
    // Writes raw bytes to a file of the folder and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// A session read from a config.conf of the given content, made the process-wide
// session for the object's lifetime.
class ScopedSession {
public:
    explicit ScopedSession(const QByteArray& configContent = QByteArray());
    ~ScopedSession();
    ScopedSession(const ScopedSession&) = delete;
    ScopedSession& operator=(const ScopedSession&) = delete;
    class ClientSession& Session() const;
    const TempFolder& Folder() const { return folder_; }

private:
    TempFolder folder_;
};

// Sets an environment variable for the object's lifetime; the old value (or
// its absence) comes back after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};
