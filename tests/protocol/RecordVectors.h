#pragma once

#include "protocol/records/RecordCodec.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The known-answer records and payloads of tests/vectors/records.json.
QJsonObject RecordVectors();
QJsonObject RecordVector(const char* record);   // of "records"
QJsonObject PayloadVector(const char* payload); // of "fixed_payloads"

std::vector<std::uint8_t> FromHex(const QString& hex);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

// The example record of the vectors, decoded from its bytes.
template <class T> T VectorRecord(const char* record)
{
    return kov_protocol::DecodeRecord<T>(FromHex(RecordVector(record)["hex"].toString()));
}
