/*
 * Builds protocol records from plain values and turns received payload bytes back into values that
 * a test can compare. The builders fill the fields given to them and leave the others as the
 * record type sets them up.
 */
#pragma once

#include "DialogFixture.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkGroup.h"
#include "protocol/records/wkUser.h"
#include "text/TextConversion.h"

#include <string>
#include <vector>

// Users and departments as the store holds them, and the records the server received.
namespace users {

// The defaults describe a user who is not retired and has empty texts, so a test names just the
// fields it is about.
struct UserSpec {
    int number;
    std::string name;
    std::string dept = "";
    std::string retired = "N";
    std::string column1 = "";
    std::string pin = "";
    std::string phone = "";
    std::string remark = "";
};

inline kov_protocol::wkUser User(const UserSpec& s)
{
    kov_protocol::wkUser u;
    u.user_number = s.number;
    u.name = s.name;
    u.dept_code = s.dept;
    u.retired = s.retired;
    u.column_1 = s.column1;
    u.pin = s.pin;
    u.phone = s.phone;
    u.remark = s.remark;
    return u;
}

inline kov_protocol::wkDepartment Department(const std::string& code, int level, const std::string& parent,
                                             const std::string& name)
{
    kov_protocol::wkDepartment d;
    d.dept_code = code;
    d.level = level;
    d.parent_code = parent;
    d.dept_name = name;
    return d;
}

inline kov_protocol::wkGroup Group(int id, const std::string& name)
{
    kov_protocol::wkGroup g;
    g.group_id = id;
    g.group_name = name;
    return g;
}

template <class Record> Record Decoded(const std::vector<std::uint8_t>& payload)
{
    wire::ByteReader r(payload);
    return Record::Decode(r);
}

// Reads the first four bytes with the highest first, so 0, 0, 1, 2 gives 258. Bytes after them are
// not looked at.
inline std::int32_t Int32(const std::vector<std::uint8_t>& payload)
{
    wire::ByteReader r(payload);
    return r.I32BE();
}

} // namespace users
