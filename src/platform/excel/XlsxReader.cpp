// The first worksheet of an .xlsx package: the workbook part named by the
// package's relationships, its first worksheet in the workbook's order,
// the shared strings and the number formats of the cells.

#include "platform/excel/CellText.h"
#include "platform/excel/SpreadsheetError.h"
#include "platform/excel/WorksheetCells.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QUrl>

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Kind = SpreadsheetError::Kind;

// The package, with a budget of uncompressed bytes shared by every part read.
class Package {
public:
    Package(const QString& path, std::uint64_t budget) : budget_(budget), limit_(budget)
    {
        int error = 0;
        archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive_) {
            if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT ||
                error == ZIP_ER_MEMORY)
                throw SpreadsheetError(Kind::CannotOpen);
            throw SpreadsheetError(Kind::NotAWorkbook);
        }
    }
    ~Package() { zip_discard(archive_); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // The part's bytes, or nothing when the package has no such part.
    std::optional<std::string> Read(const std::string& name)
    {
        const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
        if (index < 0)
            return std::nullopt;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw SpreadsheetError(Kind::NotAWorkbook);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            throw SpreadsheetError(Kind::Encrypted);
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > budget_)
            throw TooLarge();

        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
        if (!file) {
            const int error = zip_error_code_zip(zip_get_error(archive_));
            if (error == ZIP_ER_NOPASSWD || error == ZIP_ER_WRONGPASSWD || error == ZIP_ER_ENCRNOTSUPP)
                throw SpreadsheetError(Kind::Encrypted);
            throw SpreadsheetError(Kind::NotAWorkbook);
        }
        // The declared size may lie: the budget holds for the bytes that come out.
        std::string bytes;
        char chunk[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
            if (n < 0)
                throw SpreadsheetError(Kind::NotAWorkbook);
            if (n == 0)
                break;
            if (static_cast<std::uint64_t>(n) > budget_)
                throw TooLarge();
            budget_ -= static_cast<std::uint64_t>(n);
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        if (zip_fclose(file.release()) != 0)
            throw SpreadsheetError(Kind::NotAWorkbook);
        return bytes;
    }

private:
    SpreadsheetError TooLarge() const
    {
        return SpreadsheetError(Kind::TooLarge, static_cast<long long>((limit_ + (1u << 20) - 1) >> 20));
    }

    zip_t* archive_ = nullptr;
    std::uint64_t budget_;
    std::uint64_t limit_;
};

// Element and attribute names compared without their namespace prefix, so
// a part written with "x:" prefixes reads the same.
std::string_view LocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node Child(pugi::xml_node node, std::string_view name)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == name)
            return child;
    }
    return {};
}

template <typename F> void ForEachChild(pugi::xml_node node, std::string_view name, F&& f)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == name)
            f(child);
    }
}

const char* Attribute(pugi::xml_node node, std::string_view name)
{
    for (pugi::xml_attribute a : node.attributes()) {
        if (LocalName(a.name()) == name)
            return a.value();
    }
    return nullptr;
}

// The relationship id of a sheet: the attribute "id" of the relationships namespace.
const char* RelationshipId(pugi::xml_node node)
{
    for (pugi::xml_attribute a : node.attributes()) {
        if (std::strchr(a.name(), ':') && LocalName(a.name()) == "id")
            return a.value();
    }
    return nullptr;
}

pugi::xml_document ParseXml(std::string& bytes)
{
    pugi::xml_document doc;
    // pugixml expands no external entity and no DOCTYPE: nothing outside the part is read.
    const pugi::xml_parse_result result = doc.load_buffer_inplace(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result)
        throw SpreadsheetError(Kind::NotAWorkbook);
    return doc;
}

struct Relationship {
    std::string type;
    std::string target; // part name, resolved
};

// A relationship target resolved against the folder of the part that names it.
std::string ResolveTarget(const std::string& sourceFolder, const char* target)
{
    const std::string decoded = QUrl::fromPercentEncoding(QByteArray(target)).toStdString();
    std::string joined = !decoded.empty() && decoded[0] == '/' ? decoded.substr(1) : sourceFolder + decoded;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string segment = joined.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string part;
    for (const std::string& segment : segments)
        part += (part.empty() ? "" : "/") + segment;
    return part;
}

std::string FolderOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string RelsPartOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

std::map<std::string, Relationship> ReadRelationships(Package& package, const std::string& sourcePart)
{
    std::map<std::string, Relationship> relationships;
    std::optional<std::string> bytes = package.Read(RelsPartOf(sourcePart));
    if (!bytes)
        return relationships;
    const pugi::xml_document doc = ParseXml(*bytes);
    ForEachChild(Child(doc, "Relationships"), "Relationship", [&](pugi::xml_node r) {
        const char* id = Attribute(r, "Id");
        const char* type = Attribute(r, "Type");
        const char* target = Attribute(r, "Target");
        const char* mode = Attribute(r, "TargetMode");
        if (!id || !type || !target || (mode && std::strcmp(mode, "External") == 0))
            return;
        relationships[id] = {type, ResolveTarget(FolderOf(sourcePart), target)};
    });
    return relationships;
}

bool EndsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

const Relationship* FindByType(const std::map<std::string, Relationship>& relationships,
                               std::string_view type)
{
    for (const auto& entry : relationships) {
        if (EndsWith(entry.second.type, type))
            return &entry.second;
    }
    return nullptr;
}

// Text as stored: "_xHHHH_" stands for the character U+HHHH.
QString DecodeEscapes(const QString& text)
{
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString NodeText(pugi::xml_node t)
{
    QString text;
    for (pugi::xml_node child : t.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
    }
    return text;
}

// The text of a string item: its own <t>, or its rich-text runs in order;
// phonetic runs are not part of the value.
QString StringItemText(pugi::xml_node item)
{
    QString text;
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = LocalName(child.name());
        if (name == "t") {
            text += NodeText(child);
        } else if (name == "r") {
            ForEachChild(child, "t", [&text](pugi::xml_node t) { text += NodeText(t); });
        }
    }
    return DecodeEscapes(text);
}

std::vector<QString> ReadSharedStrings(Package& package, const std::string& part)
{
    std::vector<QString> strings;
    std::optional<std::string> bytes = package.Read(part);
    if (!bytes)
        return strings;
    const pugi::xml_document doc = ParseXml(*bytes);
    ForEachChild(Child(doc, "sst"), "si",
                 [&strings](pugi::xml_node si) { strings.push_back(StringItemText(si)); });
    return strings;
}

// Per cell style (index into cellXfs), the date format code it shows, or empty.
std::vector<QString> ReadDateStyles(Package& package, const std::string& part)
{
    std::vector<QString> dateStyles;
    std::optional<std::string> bytes = package.Read(part);
    if (!bytes)
        return dateStyles;
    const pugi::xml_document doc = ParseXml(*bytes);
    const pugi::xml_node sheet = Child(doc, "styleSheet");
    std::map<int, QString> codes;
    ForEachChild(Child(sheet, "numFmts"), "numFmt", [&codes](pugi::xml_node f) {
        const char* id = Attribute(f, "numFmtId");
        const char* code = Attribute(f, "formatCode");
        if (id && code)
            codes[std::atoi(id)] = QString::fromUtf8(code);
    });
    ForEachChild(Child(sheet, "cellXfs"), "xf", [&](pugi::xml_node xf) {
        const char* idText = Attribute(xf, "numFmtId");
        const int id = idText ? std::atoi(idText) : 0;
        const auto custom = codes.find(id);
        QString code = custom != codes.end() ? custom->second : BuiltInDateFormat(id);
        dateStyles.push_back(IsDateFormat(code) ? code : QString());
    });
    return dateStyles;
}

struct CellRef {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
};

// "B12" -> column 2, row 12; nothing for a malformed reference.
std::optional<CellRef> ParseCellRef(std::string_view ref)
{
    CellRef cell;
    std::size_t i = 0;
    for (; i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z')); ++i) {
        cell.column = cell.column * 26 + static_cast<std::uint32_t>((ref[i] | 0x20) - 'a' + 1);
        if (cell.column > WorksheetCells::kMaxColumn)
            return std::nullopt;
    }
    if (i == 0 || i == ref.size())
        return std::nullopt;
    const auto [end, error] = std::from_chars(ref.data() + i, ref.data() + ref.size(), cell.row);
    if (error != std::errc() || end != ref.data() + ref.size() || cell.row < 1 ||
        cell.row > WorksheetCells::kMaxRow)
        return std::nullopt;
    return cell;
}

std::optional<double> ParseNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A date cell of the ISO form (t="d") as a serial of the 1900 system.
std::optional<double> IsoDateSerial(const QString& text)
{
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return std::nullopt;
        when = QDateTime(day, QTime(0, 0));
    }
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), when.timeSpec());
    return static_cast<double>(epoch.msecsTo(when)) / 86'400'000.0;
}

struct Workbook {
    std::string sheetPart;
    std::string sharedStringsPart;
    std::string stylesPart;
    bool date1904 = false;
};

Workbook FindFirstWorksheet(Package& package)
{
    const std::map<std::string, Relationship> root = ReadRelationships(package, "");
    const Relationship* office = FindByType(root, "/officeDocument");
    const std::string workbookPart = office ? office->target : std::string("xl/workbook.xml");
    std::optional<std::string> bytes = package.Read(workbookPart);
    if (!bytes)
        throw SpreadsheetError(Kind::NotAWorkbook);
    const pugi::xml_document doc = ParseXml(*bytes);
    const pugi::xml_node workbook = Child(doc, "workbook");
    if (!workbook)
        throw SpreadsheetError(Kind::NotAWorkbook);

    Workbook found;
    const char* date1904 = Attribute(Child(workbook, "workbookPr"), "date1904");
    found.date1904 = date1904 && (std::strcmp(date1904, "1") == 0 || std::strcmp(date1904, "true") == 0);

    const std::map<std::string, Relationship> relationships = ReadRelationships(package, workbookPart);
    // Chart sheets and dialog sheets are not worksheets: the first worksheet is the first of that type.
    for (pugi::xml_node sheet : Child(workbook, "sheets").children()) {
        if (sheet.type() != pugi::node_element || LocalName(sheet.name()) != "sheet")
            continue;
        const char* id = RelationshipId(sheet);
        const auto it = id ? relationships.find(id) : relationships.end();
        if (it != relationships.end() && EndsWith(it->second.type, "/worksheet")) {
            found.sheetPart = it->second.target;
            break;
        }
    }
    if (found.sheetPart.empty())
        throw SpreadsheetError(Kind::NoWorksheet);
    if (const Relationship* r = FindByType(relationships, "/sharedStrings"))
        found.sharedStringsPart = r->target;
    if (const Relationship* r = FindByType(relationships, "/styles"))
        found.stylesPart = r->target;
    return found;
}

} // namespace

WorksheetCells ReadXlsxFirstWorksheet(const QString& path, const SpreadsheetLimits& limits)
{
    Package package(path, limits.maxUncompressedBytes);
    const Workbook workbook = FindFirstWorksheet(package);
    const std::vector<QString> strings = workbook.sharedStringsPart.empty()
                                             ? std::vector<QString>()
                                             : ReadSharedStrings(package, workbook.sharedStringsPart);
    const std::vector<QString> dateStyles =
        workbook.stylesPart.empty() ? std::vector<QString>() : ReadDateStyles(package, workbook.stylesPart);

    std::optional<std::string> bytes = package.Read(workbook.sheetPart);
    if (!bytes)
        throw SpreadsheetError(Kind::NotAWorkbook);
    const pugi::xml_document doc = ParseXml(*bytes);
    const pugi::xml_node sheetData = Child(Child(doc, "worksheet"), "sheetData");
    if (!Child(doc, "worksheet"))
        throw SpreadsheetError(Kind::NotAWorkbook);

    WorksheetCells cells;
    std::uint32_t row = 0;
    for (pugi::xml_node rowNode : sheetData.children()) {
        if (rowNode.type() != pugi::node_element || LocalName(rowNode.name()) != "row")
            continue;
        // A row or a cell without its reference follows the one before it.
        if (const char* r = Attribute(rowNode, "r")) {
            std::uint32_t number = 0;
            const auto [end, error] = std::from_chars(r, r + std::strlen(r), number);
            if (error != std::errc() || *end != '\0' || number < 1 || number > WorksheetCells::kMaxRow)
                throw SpreadsheetError(Kind::NotAWorkbook);
            row = number;
        } else if (++row > WorksheetCells::kMaxRow) {
            throw SpreadsheetError(Kind::NotAWorkbook);
        }
        std::uint32_t column = 0;
        for (pugi::xml_node c : rowNode.children()) {
            if (c.type() != pugi::node_element || LocalName(c.name()) != "c")
                continue;
            if (const char* r = Attribute(c, "r")) {
                const std::optional<CellRef> ref = ParseCellRef(r);
                if (!ref || ref->row != row)
                    throw SpreadsheetError(Kind::NotAWorkbook);
                column = ref->column;
            } else if (++column > WorksheetCells::kMaxColumn) {
                throw SpreadsheetError(Kind::NotAWorkbook);
            }

            const char* typeText = Attribute(c, "t");
            const std::string_view type = typeText ? typeText : "n";
            const pugi::xml_node v = Child(c, "v");
            const bool formula = static_cast<bool>(Child(c, "f"));
            const std::string value = v ? NodeText(v).toStdString() : std::string();

            WorksheetCells::Cell cell;
            if (type == "inlineStr") {
                cell.text = StringItemText(Child(c, "is"));
            } else if (value.empty()) {
                // No stored value: an empty cell, or a formula nobody calculated.
                if (!formula)
                    continue;
                cell.uncalculated = true;
            } else if (type == "s") {
                std::size_t index = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
                if (error != std::errc() || end != value.data() + value.size() || index >= strings.size())
                    throw SpreadsheetError(Kind::NotAWorkbook);
                cell.text = strings[index];
            } else if (type == "str" || type == "e") {
                cell.text = DecodeEscapes(QString::fromStdString(value));
            } else if (type == "b") {
                cell.text = value == "0" ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
            } else if (type == "d") {
                const std::optional<double> serial = IsoDateSerial(QString::fromStdString(value));
                if (!serial)
                    throw SpreadsheetError(Kind::NotAWorkbook);
                const char* s = Attribute(c, "s");
                const std::size_t style = s ? static_cast<std::size_t>(std::atoi(s)) : 0;
                QString code = style < dateStyles.size() ? dateStyles[style] : QString();
                if (code.isEmpty())
                    code = QStringLiteral("yyyy-mm-dd hh:mm:ss");
                cell.text = DateText(*serial, code, false);
            } else {
                const std::optional<double> number = ParseNumber(value);
                if (!number)
                    throw SpreadsheetError(Kind::NotAWorkbook);
                const char* s = Attribute(c, "s");
                const std::size_t style = s ? static_cast<std::size_t>(std::atoi(s)) : 0;
                if (style < dateStyles.size() && !dateStyles[style].isEmpty())
                    cell.text = DateText(*number, dateStyles[style], workbook.date1904);
                else
                    cell.text = GeneralNumberText(*number);
            }
            if (cell.text.isEmpty() && !cell.uncalculated)
                continue;
            if (row > limits.maxRows)
                throw SpreadsheetError(Kind::TooManyRows, static_cast<long long>(limits.maxRows));
            cells.Set(row, column, std::move(cell));
        }
    }
    return cells;
}

} // namespace platform
