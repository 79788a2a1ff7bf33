#include "protocol/records/Records.h"

#include "RecordVectors.h"

#include "text/TextConversion.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kov_protocol;

namespace {

// How one field of a vector is set on a record and checked on a decoded one.
template <class T> struct Binding {
    std::string name;
    std::function<void(T&, const QJsonValue&)> set;
    std::function<void(const T&, const QJsonValue&)> expect;
};

template <class T, class C, std::size_t N> Binding<T> Field(const char* name, TextField<N> C::*m)
{
    return {name, [m](T& t, const QJsonValue& v) { (t.*m).assign(ToNarrow(v.toString())); },
            [m, name](const T& t, const QJsonValue& v) {
                EXPECT_EQ((t.*m).view(), ToNarrow(v.toString())) << name;
            }};
}

template <class T, class C> Binding<T> Field(const char* name, std::int32_t C::*m)
{
    return {name, [m](T& t, const QJsonValue& v) { t.*m = v.toInt(); },
            [m, name](const T& t, const QJsonValue& v) { EXPECT_EQ(t.*m, v.toInt()) << name; }};
}

template <class T, class C> Binding<T> Field(const char* name, double C::*m)
{
    return {name, [m](T& t, const QJsonValue& v) { t.*m = v.toDouble(); },
            [m, name](const T& t, const QJsonValue& v) { EXPECT_EQ(t.*m, v.toDouble()) << name; }};
}

// Builds the vector's record from its fields and compares the bytes; decodes
// the bytes and compares the fields. Every field of the layout must be bound.
template <class T> void CheckVector(const char* record, const std::vector<Binding<T>>& bindings)
{
    SCOPED_TRACE(record);
    const QJsonObject v = RecordVector(record);
    ASSERT_FALSE(v.isEmpty());
    EXPECT_EQ(T::kSize, static_cast<std::size_t>(v["size"].toInt()));
    const auto find = [&](const QString& name) -> const Binding<T>* {
        for (const auto& b : bindings)
            if (name == QString::fromStdString(b.name))
                return &b;
        return nullptr;
    };
    for (const auto& entry : v["layout"].toArray()) {
        const QJsonArray e = entry.toArray();
        if (e[3].toString() != "pad") {
            EXPECT_NE(find(e[2].toString()), nullptr) << "unbound field " << e[2].toString().toStdString();
        }
    }

    const QJsonObject fields = v["fields"].toObject();
    T built;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (const auto* b = find(it.key()))
            b->set(built, it.value());
    EXPECT_EQ(ToHex(EncodeRecord(built)), v["hex"].toString().toStdString());

    const T decoded = DecodeRecord<T>(FromHex(v["hex"].toString()));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (const auto* b = find(it.key()))
            b->expect(decoded, it.value());
    EXPECT_EQ(ToHex(EncodeRecord(decoded)), v["hex"].toString().toStdString());
}

template <class T> std::vector<Binding<T>> HeadFields()
{
    return {Field<T>("day", &T::day),
            Field<T>("user_number", &T::user_number),
            Field<T>("check_in", &T::check_in),
            Field<T>("check_out", &T::check_out),
            Field<T>("work_code", &T::work_code),
            Field<T>("work_start", &T::work_start),
            Field<T>("work_end", &T::work_end),
            Field<T>("in_from", &T::in_from),
            Field<T>("in_to", &T::in_to),
            Field<T>("out_from", &T::out_from),
            Field<T>("out_to", &T::out_to),
            Field<T>("remark", &T::remark),
            Field<T>("in_terminal", &T::in_terminal),
            Field<T>("out_terminal", &T::out_terminal)};
}

} // namespace

TEST(RecordBytes, MasterData)
{
    using E = wkEnvironment;
    CheckVector<E>("wkEnvironment",
                   {Field<E>("reserved", &E::reserved), Field<E>("work_mode", &E::work_mode),
                    Field<E>("late_granted", &E::late_granted), Field<E>("away_granted", &E::away_granted),
                    Field<E>("option1", &E::option1), Field<E>("option2", &E::option2)});
    using D = wkDevice;
    CheckVector<D>("wkDevice",
                   {Field<D>("terminal_id", &D::terminal_id), Field<D>("terminal_name", &D::terminal_name),
                    Field<D>("use_flag", &D::use_flag)});
    using P = wkDepartment;
    CheckVector<P>("wkDepartment",
                   {Field<P>("dept_code", &P::dept_code), Field<P>("level", &P::level),
                    Field<P>("parent_code", &P::parent_code), Field<P>("dept_name", &P::dept_name)});
    using G = wkGroup;
    CheckVector<G>("wkGroup", {Field<G>("group_id", &G::group_id), Field<G>("group_name", &G::group_name)});
    using M = wkManager;
    CheckVector<M>("wkManager", {Field<M>("admin_id", &M::admin_id), Field<M>("authority", &M::authority)});
    using U = wkUser;
    CheckVector<U>("wkUser", {Field<U>("user_number", &U::user_number), Field<U>("name", &U::name),
                              Field<U>("pin", &U::pin), Field<U>("phone", &U::phone),
                              Field<U>("column_1", &U::column_1), Field<U>("column_2", &U::column_2),
                              Field<U>("column_3", &U::column_3), Field<U>("remark", &U::remark),
                              Field<U>("dept_code", &U::dept_code), Field<U>("retired", &U::retired),
                              Field<U>("mark_number", &U::mark_number)});
}

TEST(RecordBytes, Attendance)
{
    using C = wkTimeCode;
    CheckVector<C>("wkTimeCode", {Field<C>("code", &C::code),
                                  Field<C>("name", &C::name),
                                  Field<C>("kind", &C::kind),
                                  Field<C>("work_start", &C::work_start),
                                  Field<C>("work_end", &C::work_end),
                                  Field<C>("in_from", &C::in_from),
                                  Field<C>("in_to", &C::in_to),
                                  Field<C>("out_from", &C::out_from),
                                  Field<C>("out_to", &C::out_to),
                                  Field<C>("early_min", &C::early_min),
                                  Field<C>("early_max", &C::early_max),
                                  Field<C>("early_deduction", &C::early_deduction),
                                  Field<C>("extension_min", &C::extension_min),
                                  Field<C>("extension_max", &C::extension_max),
                                  Field<C>("extension_deduction", &C::extension_deduction),
                                  Field<C>("overtime_min", &C::overtime_min),
                                  Field<C>("overtime_max", &C::overtime_max),
                                  Field<C>("overtime_deduction", &C::overtime_deduction),
                                  Field<C>("meal_deductions", &C::meal_deductions),
                                  Field<C>("apply_mode", &C::apply_mode)});
    using S = wkDeptSchedule;
    CheckVector<S>("wkDeptSchedule",
                   {Field<S>("dept_code", &S::dept_code), Field<S>("date", &S::date),
                    Field<S>("work_code", &S::work_code), Field<S>("work_start", &S::work_start),
                    Field<S>("work_end", &S::work_end), Field<S>("in_from", &S::in_from),
                    Field<S>("in_to", &S::in_to), Field<S>("out_from", &S::out_from),
                    Field<S>("out_to", &S::out_to)});
    CheckVector<wkUserSchedule>("wkUserSchedule", HeadFields<wkUserSchedule>());

    auto result = HeadFields<workResult>();
    result.push_back(Field<workResult>("extra", &workResult::extra));
    CheckVector<workResult>("workResult", result);

    using R = workResultUowt;
    auto uowt = HeadFields<R>();
    uowt.insert(uowt.end(),
                {Field<R>("extra", &R::extra), Field<R>("rule_code", &R::rule_code),
                 Field<R>("rule_name", &R::rule_name), Field<R>("early_time_number", &R::early_time_number),
                 Field<R>("extension_time_number", &R::extension_time_number),
                 Field<R>("night_work_time_number", &R::night_work_time_number),
                 Field<R>("basic_time_number", &R::basic_time_number),
                 Field<R>("lunch_night_times", &R::lunch_night_times),
                 Field<R>("late_calculation", &R::late_calculation),
                 Field<R>("early_calculation", &R::early_calculation)});
    uowt.push_back({"rule",
                    [](R& t, const QJsonValue& v) {
                        const auto bytes = FromHex(v.toString());
                        ASSERT_EQ(bytes.size(), 45u);
                        for (std::size_t i = 0; i < bytes.size(); ++i)
                            t.rule[i / 9][i % 9] = bytes[i];
                    },
                    [](const R& t, const QJsonValue& v) {
                        const auto bytes = FromHex(v.toString());
                        for (std::size_t i = 0; i < bytes.size(); ++i)
                            EXPECT_EQ(t.rule[i / 9][i % 9], bytes[i]) << "rule byte " << i;
                    }});
    for (int i = 0; i < 5; ++i)
        uowt.push_back(
            {"basis_" + std::to_string(i), [i](R& t, const QJsonValue& v) { t.basis[i] = v.toInt(); },
             [i](const R& t, const QJsonValue& v) { EXPECT_EQ(t.basis[i], v.toInt()) << "basis " << i; }});
    CheckVector<R>("workResultUowt", uowt);

    using L = workLog;
    auto log =
        std::vector<Binding<L>>{Field<L>("time", &L::time), Field<L>("user_number", &L::user_number),
                                Field<L>("terminal_id", &L::terminal_id),
                                Field<L>("event_code", &L::event_code), Field<L>("key_code", &L::key_code)};
    log.push_back({"unused", [](L&, const QJsonValue&) {}, [](const L&, const QJsonValue&) {}});
    CheckVector<L>("workLog", log);

    using O = workOutIn;
    CheckVector<O>("workOutIn",
                   {Field<O>("record_stamp", &O::record_stamp), Field<O>("user_number", &O::user_number),
                    Field<O>("out_stamp", &O::out_stamp), Field<O>("return_stamp", &O::return_stamp),
                    Field<O>("out_terminal", &O::out_terminal),
                    Field<O>("return_terminal", &O::return_terminal), Field<O>("out_event", &O::out_event),
                    Field<O>("return_event", &O::return_event), Field<O>("out_key", &O::out_key),
                    Field<O>("return_key", &O::return_key), Field<O>("remark", &O::remark)});
    using Q = WorkQuery;
    CheckVector<Q>("WorkQuery",
                   {Field<Q>("from", &Q::from), Field<Q>("to", &Q::to), Field<Q>("selector", &Q::selector)});
}

namespace {

// The bytes of a new record: zero but for the given (offset, bytes) spans.
template <class T>
void ExpectNewRecordBytes(std::initializer_list<std::pair<std::size_t, std::vector<std::uint8_t>>> spans)
{
    std::vector<std::uint8_t> expected(T::kSize, 0);
    for (const auto& [offset, bytes] : spans)
        std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset));
    EXPECT_EQ(ToHex(EncodeRecord(T{})), ToHex(expected)) << typeid(T).name();
}

} // namespace

TEST(Records, NewRecordsCarryTheirInitialValues)
{
    const std::vector<std::uint8_t> minusOne{0xff, 0xff, 0xff, 0xff};
    ExpectNewRecordBytes<wkUser>({{0, minusOne}});
    ExpectNewRecordBytes<wkManager>({{24, {0, 0, 0, 1}}});
    ExpectNewRecordBytes<wkUserSchedule>({{12, minusOne}});
    ExpectNewRecordBytes<workResultUowt>({{409, {1}}, {418, {1}}, {427, {1}}, {436, {1}}, {445, {1}}});
    ExpectNewRecordBytes<wkEnvironment>({});
    ExpectNewRecordBytes<wkDevice>({});
    ExpectNewRecordBytes<wkDepartment>({});
    ExpectNewRecordBytes<wkGroup>({});
    ExpectNewRecordBytes<wkTimeCode>({});
    ExpectNewRecordBytes<wkDeptSchedule>({});
    ExpectNewRecordBytes<workResult>({});
    ExpectNewRecordBytes<workLog>({});
    ExpectNewRecordBytes<workOutIn>({});
    ExpectNewRecordBytes<WorkQuery>({});
}

TEST(Records, TextFieldsHoldAtMostTheirWidthAndNeverCut)
{
    // Inline storage (short fields) and string storage (long free texts) behave alike.
    TextField<9> code;
    TextField<65> name;
    code = "12345678";
    EXPECT_EQ(code.view(), "12345678");
    code = "123456789"; // a full field: no terminator
    EXPECT_EQ(code.view(), "123456789");
    EXPECT_THROW(code.assign("1234567890"), wire::WireFormatError);
    EXPECT_EQ(code.view(), "123456789") << "a refused text leaves the field as it was";
    name = std::string(65, 'n');
    EXPECT_EQ(name.view().size(), 65u);
    EXPECT_THROW(name.assign(std::string(66, 'n')), wire::WireFormatError);
    name.clear();
    EXPECT_TRUE(name.empty());

    // A received user whose name fills its 65 bytes: the PIN after it is no part of it.
    wkUser u;
    u.name = std::string(65, 'A');
    u.pin = "PIN";
    const wkUser back = DecodeRecord<wkUser>(EncodeRecord(u));
    EXPECT_EQ(back.name.view(), std::string(65, 'A'));
    EXPECT_EQ(back.pin.view(), "PIN");
}

TEST(Records, FieldBytesGoBackAsTheyCame)
{
    // A terminal name with bytes after its terminator, and bytes that are no
    // valid CP949, is sent back byte for byte.
    std::vector<std::uint8_t> bytes(wkDevice::kSize, 0);
    const std::string id = "T1";
    const std::string name = std::string("\xFF\xC8", 2) + '\0' + "tail";
    std::copy(id.begin(), id.end(), bytes.begin());
    std::copy(name.begin(), name.end(), bytes.begin() + 19);
    bytes[84] = 'Y';
    const wkDevice d = DecodeRecord<wkDevice>(bytes);
    EXPECT_EQ(d.terminal_name.view(), std::string("\xFF\xC8", 2));
    EXPECT_EQ(EncodeRecord(d), bytes);

    // Padding is not kept: it goes back as zero.
    std::vector<std::uint8_t> dept(wkDepartment::kSize, 0);
    dept[9] = dept[91] = 0xAA;
    EXPECT_EQ(EncodeRecord(DecodeRecord<wkDepartment>(dept)),
              std::vector<std::uint8_t>(wkDepartment::kSize, 0));
}

namespace {

// One int32 field set on a new record: it must land at `offset` as `bytes`
// (leaving every other byte as a new record has it) and decode back.
struct IntegerCase {
    std::string name;
    std::function<void()> check;
};

template <class T, class C>
IntegerCase IntegerAt(const char* name, std::int32_t C::*field, std::int32_t value, std::size_t offset,
                      std::vector<std::uint8_t> bytes)
{
    return {name, [=] {
                T record;
                record.*field = value;
                const std::vector<std::uint8_t> encoded = EncodeRecord(record);
                std::vector<std::uint8_t> expected = EncodeRecord(T{});
                std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset));
                EXPECT_EQ(ToHex(encoded), ToHex(expected));
                EXPECT_EQ(DecodeRecord<T>(encoded).*field, value);
            }};
}

} // namespace

// The fields whose example value in the vectors is zero, where a wrong byte
// order or a swapped field would go unseen.
TEST(Records, IntegersTheVectorsLeaveAtZeroTravelInTheirByteOrder)
{
    const IntegerCase cases[] = {
        IntegerAt<wkTimeCode>("apply mode", &wkTimeCode::apply_mode, 2, 232, {0, 0, 0, 2}),
        IntegerAt<wkUser>("mark number", &wkUser::mark_number, 0x01020304, 416, {1, 2, 3, 4}),
        IntegerAt<wkEnvironment>("reserved", &wkEnvironment::reserved, 0x0a0b0c0d, 0, {10, 11, 12, 13}),
        IntegerAt<wkEnvironment>("option 2", &wkEnvironment::option2, 1, 20, {0, 0, 0, 1}),
        IntegerAt<workResultUowt>("early calculation (little-endian)", &workResultUowt::early_calculation, 1,
                                  644, {1, 0, 0, 0}),
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(Records, ABufferOfAnotherSizeIsNoRecord)
{
    const std::vector<std::uint8_t> shortBuffer(wkUser::kSize - 1, 0);
    const std::vector<std::uint8_t> longBuffer(wkUser::kSize + 1, 0);
    EXPECT_THROW(DecodeRecord<wkUser>(shortBuffer), wire::WireFormatError);
    EXPECT_THROW(DecodeRecord<wkUser>(longBuffer), wire::WireFormatError);
    wire::ByteReader r(shortBuffer);
    EXPECT_THROW(wkUser::Decode(r), wire::WireFormatError);
}
