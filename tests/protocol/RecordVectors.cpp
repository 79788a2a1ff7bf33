#include "RecordVectors.h"

#include "support/TestDirs.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

QJsonObject RecordVectors()
{
    static const QJsonObject root = [] {
        QFile f(VectorsDir() + "/records.json");
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("records.json is missing");
        return QJsonDocument::fromJson(f.readAll()).object();
    }();
    return root;
}

QJsonObject RecordVector(const char* record)
{
    return RecordVectors()["records"].toObject()[record].toObject();
}

QJsonObject PayloadVector(const char* payload)
{
    return RecordVectors()["fixed_payloads"].toObject()[payload].toObject();
}

std::vector<std::uint8_t> FromHex(const QString& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    return {bytes.begin(), bytes.end()};
}

std::string ToHex(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
        .toHex()
        .toStdString();
}
