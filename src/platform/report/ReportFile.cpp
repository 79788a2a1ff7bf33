/*
 * Turns line-based report text into a ReportLayout, or into an error with the source and, where
 * one line is to blame, its number. Tokenize splits a line into a keyword and attributes, and
 * ParseStatement takes these by key from a Statement and adds to the layout. Checks across
 * statements wait until the last line is read, so a statement may refer to one further down. The
 * first problem ends the parse: the helpers throw LineError, which ParseReportFile catches. Fields
 * then lists the names a finished layout needs, reading braces by the same rules the parser
 * checked.
 */
#include "platform/report/ReportFile.h"

#include "platform/os/ModuleDirectory.h"

#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

namespace platform {
namespace {

struct Attribute {
    QString key;
    QString value;
    bool flag = false; // written without '='
};

// Does not derive from std::exception and carries no line number; ParseReportFile catches it and
// adds the number. Code that throws it has to run inside that try block.
class LineError {
public:
    QString text;
};

// ASCII letters, digits and underscores, not starting with a digit. An empty string does not
// match, so "{}" and an empty column name are refused.
bool IsIdentifier(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

// Splits one line into its keyword and attributes; throws LineError.
std::vector<Attribute> Tokenize(const QString& line, QString& keyword)
{
    // Example: column field=price heading="Unit price" # note gives the keyword column and two
    // attributes; the rest from # on is dropped. A # inside quotes is ordinary text.
    std::vector<Attribute> attributes;
    qsizetype i = 0;
    const qsizetype n = line.size();
    const auto skipBlanks = [&] {
        while (i < n && line[i].isSpace())
            ++i;
    };
    const auto word = [&] {
        const qsizetype start = i;
        // Stopping at '=' and '"' as well as at blanks makes a=b=c fail: the value is b, and the
        // next round finds '=' where a key should start.
        while (i < n && !line[i].isSpace() && line[i] != u'=' && line[i] != u'"' && line[i] != u'#')
            ++i;
        return line.mid(start, i - start);
    };
    skipBlanks();
    // Stays empty without an error for a blank or comment line alone. A line that starts with '='
    // or '"' also leaves it empty, but the loop below then throws.
    keyword = word();
    while (true) {
        skipBlanks();
        if (i >= n || line[i] == u'#')
            break;
        Attribute attribute;
        attribute.key = word();
        if (attribute.key.isEmpty())
            throw LineError{QStringLiteral("unexpected '%1'").arg(line[i])};
        // The '=' must touch the key. With margin = 5, margin is taken as a flag and the lone '='
        // is then refused as unexpected.
        if (i < n && line[i] == u'=') {
            ++i;
            if (i < n && line[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    const QChar c = line[i++];
                    if (c == u'"') {
                        closed = true;
                        break;
                    }
                    // A backslash escapes just a quote or another backslash; before any other
                    // character it stays in the value, so "a\b" keeps its three characters.
                    if (c == u'\\' && i < n && (line[i] == u'"' || line[i] == u'\\'))
                        attribute.value += line[i++];
                    else
                        attribute.value += c;
                }
                if (!closed)
                    throw LineError{
                        QStringLiteral("the quoted value of '%1' is not closed").arg(attribute.key)};
                // Without this check heading="a"bold would pass as the value a followed by a
                // separate flag bold.
                if (i < n && !line[i].isSpace() && line[i] != u'#')
                    throw LineError{
                        QStringLiteral("a blank must follow the quoted value of '%1'").arg(attribute.key)};
            } else {
                // Empty when a blank, a quote-less end of line, '=' or # follows directly, so an
                // empty value has to be written as "".
                attribute.value = word();
                if (attribute.value.isEmpty())
                    throw LineError{QStringLiteral("'%1' has no value").arg(attribute.key)};
            }
        } else {
            attribute.flag = true;
        }
        attributes.push_back(attribute);
    }
    return attributes;
}

// The attributes of one statement, each taken once.
class Statement {
public:
    Statement(QString keyword, std::vector<Attribute> attributes)
        : keyword_(std::move(keyword)), attributes_(std::move(attributes))
    {
        // Rejecting duplicates here lets Text and Flag stop at the first attribute with a matching
        // key.
        std::set<QString> seen;
        for (const Attribute& a : attributes_)
            if (!seen.insert(a.key).second)
                throw LineError{QStringLiteral("'%1' is given twice").arg(a.key)};
    }

    // Returns nullopt for an absent attribute, but an empty string for one written as "". A
    // caller's value_or default therefore applies to absence and does not replace an explicit
    // empty value.
    std::optional<QString> Text(const QString& key)
    {
        for (const Attribute& a : attributes_) {
            if (a.key != key)
                continue;
            // Marked as used before the value is checked; Finish reports whatever has no such
            // mark.
            used_.insert(key);
            if (a.flag)
                throw LineError{QStringLiteral("'%1' needs a value").arg(key)};
            return a.value;
        }
        return std::nullopt;
    }
    QString Required(const QString& key)
    {
        std::optional<QString> value = Text(key);
        // An empty value counts as missing here, so text="" is refused while text=" " passes.
        if (!value || value->isEmpty())
            throw LineError{QStringLiteral("%1 needs %2=").arg(keyword_, key)};
        return *value;
    }
    QString Field(const QString& key)
    {
        const QString value = Required(key);
        if (!IsIdentifier(value))
            throw LineError{QStringLiteral("'%1' is no column name").arg(value)};
        return value;
    }
    std::optional<double> Number(const QString& key, double minimum, double maximum)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return std::nullopt;
        bool ok = false;
        const double value = text->toDouble(&ok);
        if (!ok || !(value >= minimum && value <= maximum))
            throw LineError{QStringLiteral("%1=%2 is not a number from %3 to %4")
                                .arg(key, *text)
                                .arg(minimum)
                                .arg(maximum)};
        return value;
    }
    bool Flag(const QString& key)
    {
        for (const Attribute& a : attributes_) {
            if (a.key != key)
                continue;
            used_.insert(key);
            if (!a.flag)
                throw LineError{QStringLiteral("'%1' takes no value").arg(key)};
            return true;
        }
        return false;
    }
    // The keys of choices must be lower case, because the text is lowered before the lookup:
    // size=A4 finds a4. Keywords and attribute keys, in contrast, are matched with their case.
    template <class T> std::optional<T> Choice(const QString& key, const std::map<QString, T>& choices)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return std::nullopt;
        const auto found = choices.find(text->toLower());
        if (found == choices.end()) {
            QStringList names;
            for (const auto& [name, value] : choices)
                names << name;
            throw LineError{QStringLiteral("%1=%2 is not one of %3").arg(key, *text, names.join(u", "))};
        }
        return found->second;
    }
    ReportAlign Align()
    {
        static const std::map<QString, ReportAlign> aligns = {{QStringLiteral("left"), ReportAlign::Left},
                                                              {QStringLiteral("center"), ReportAlign::Center},
                                                              {QStringLiteral("right"), ReportAlign::Right}};
        return Choice(QStringLiteral("align"), aligns).value_or(ReportAlign::Left);
    }
    // Every attribute must have been asked for.
    void Finish() const
    {
        for (const Attribute& a : attributes_)
            if (!used_.contains(a.key))
                throw LineError{QStringLiteral("%1 has no attribute '%2'").arg(keyword_, a.key)};
    }

private:
    QString keyword_;
    std::vector<Attribute> attributes_;
    // Filled by Text and Flag; the other readers go through Text, so asking for an attribute in
    // any way marks it.
    std::set<QString> used_;
};

// Checks the form of the names, not whether the table has such a column. Must follow the same
// brace rules as Placeholders, which stops quietly at an open brace.
void CheckPlaceholders(const QString& text)
{
    // Placeholders() throws nothing; a brace left open or unmatched is an error here.
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // A doubled brace stands for a literal one and is tested first. In "{{{page}}}" the first
        // two characters are skipped, {page} is read as the placeholder, and the last two are
        // skipped as a pair.
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
            i += 2;
            continue;
        }
        if (c == u'}')
            throw LineError{QStringLiteral("a '}' without its '{' in \"%1\"").arg(text)};
        if (c == u'{') {
            // Takes the nearest '}', so "{a{b}" yields the name a{b, which IsIdentifier then
            // refuses.
            const qsizetype end = text.indexOf(u'}', i);
            if (end < 0)
                throw LineError{QStringLiteral("a '{' without its '}' in \"%1\"").arg(text)};
            const QString name = text.mid(i + 1, end - i - 1);
            if (!IsIdentifier(name))
                throw LineError{QStringLiteral("{%1} is no placeholder").arg(name)};
            i = end + 1;
            continue;
        }
        ++i;
    }
}

ReportBand Band(Statement& s)
{
    ReportBand band;
    band.text = s.Required(QStringLiteral("text"));
    CheckPlaceholders(band.text);
    band.font = s.Text(QStringLiteral("font")).value_or(QString());
    band.align = s.Align();
    return band;
}

// Each branch must ask for every attribute its statement allows, since Finish at the end rejects
// those left over. The two flags belong to the caller and last for the whole file.
void ParseStatement(const QString& keyword, Statement& s, ReportLayout& layout, bool& haveReport,
                    bool& havePage)
{
    if (keyword == u"report") {
        if (haveReport)
            throw LineError{QStringLiteral("a second report statement")};
        haveReport = true;
        layout.table = s.Field(QStringLiteral("table"));
    } else if (keyword == u"page") {
        // A flag is needed because every page attribute is optional, so the layout itself cannot
        // tell whether a page statement was seen.
        if (havePage)
            throw LineError{QStringLiteral("a second page statement")};
        havePage = true;
        static const std::map<QString, ReportLayout::PageSize> sizes = {
            {QStringLiteral("a4"), ReportLayout::PageSize::A4},
            {QStringLiteral("a3"), ReportLayout::PageSize::A3},
            {QStringLiteral("letter"), ReportLayout::PageSize::Letter},
            {QStringLiteral("legal"), ReportLayout::PageSize::Legal}};
        static const std::map<QString, bool> orientations = {{QStringLiteral("portrait"), false},
                                                             {QStringLiteral("landscape"), true}};
        // These defaults apply when a page statement leaves an attribute out; with no page
        // statement the layout keeps its initial values.
        layout.pageSize = s.Choice(QStringLiteral("size"), sizes).value_or(ReportLayout::PageSize::A4);
        layout.landscape = s.Choice(QStringLiteral("orientation"), orientations).value_or(false);
        layout.margin = s.Number(QStringLiteral("margin"), 0, 50).value_or(10);
    } else if (keyword == u"font") {
        ReportFont font;
        font.name = s.Field(QStringLiteral("name"));
        // Names must be unique because Font returns the first match, which would hide a later
        // definition.
        if (layout.Font(font.name))
            throw LineError{QStringLiteral("the font '%1' is defined twice").arg(font.name)};
        font.family = s.Text(QStringLiteral("family")).value_or(QString());
        font.size = s.Number(QStringLiteral("size"), 4, 72).value_or(9);
        font.bold = s.Flag(QStringLiteral("bold"));
        font.italic = s.Flag(QStringLiteral("italic"));
        layout.fonts.push_back(font);
    } else if (keyword == u"title") {
        layout.titles.push_back(Band(s));
    } else if (keyword == u"header") {
        layout.headers.push_back(Band(s));
    } else if (keyword == u"footer") {
        layout.footers.push_back(Band(s));
    } else if (keyword == u"summary") {
        layout.summaries.push_back(Band(s));
    } else if (keyword == u"column") {
        ReportColumn column;
        column.field = s.Field(QStringLiteral("field"));
        // The font name is not looked up here, as its font statement may come later; CheckLayout
        // does that.
        column.heading = s.Text(QStringLiteral("heading")).value_or(QString());
        const std::optional<double> width = s.Number(QStringLiteral("width"), 1, 1000);
        if (!width)
            throw LineError{QStringLiteral("column needs width=")};
        column.width = *width;
        column.align = s.Align();
        column.font = s.Text(QStringLiteral("font")).value_or(QString());
        layout.columns.push_back(column);
    } else if (keyword == u"group") {
        if (layout.group)
            throw LineError{QStringLiteral("a report has at most one group")};
        ReportGroup group;
        group.field = s.Field(QStringLiteral("field"));
        group.header = s.Text(QStringLiteral("header")).value_or(QString());
        group.footer = s.Text(QStringLiteral("footer")).value_or(QString());
        // Header and footer are both optional, and an empty text passes the check.
        CheckPlaceholders(group.header);
        CheckPlaceholders(group.footer);
        group.font = s.Text(QStringLiteral("font")).value_or(QString());
        layout.group = group;
    } else if (keyword == u"total") {
        static const std::map<QString, ReportTotal::Function> functions = {
            {QStringLiteral("count"), ReportTotal::Function::Count},
            {QStringLiteral("sum"), ReportTotal::Function::Sum},
            {QStringLiteral("sumtime"), ReportTotal::Function::SumTime}};
        ReportTotal total;
        total.field = s.Field(QStringLiteral("field"));
        const std::optional<ReportTotal::Function> function = s.Choice(QStringLiteral("function"), functions);
        if (!function)
            throw LineError{QStringLiteral("total needs function=")};
        total.function = *function;
        layout.totals.push_back(total);
    } else {
        throw LineError{QStringLiteral("unknown statement '%1'").arg(keyword)};
    }
    // Runs last, so a missing or malformed attribute is reported before an unknown one on the same
    // line.
    s.Finish();
}

// Checks that hold across statements; throws LineError.
void CheckLayout(const ReportLayout& layout)
{
    if (layout.table.isEmpty())
        throw LineError{QStringLiteral("no report statement names the table")};
    if (layout.columns.empty())
        throw LineError{QStringLiteral("the report has no column")};
    // An empty name means no font was chosen and is accepted. The lambda uses the same exact,
    // case-sensitive lookup as Font.
    const auto checkFont = [&](const QString& name) {
        if (!name.isEmpty() && !layout.Font(name))
            throw LineError{QStringLiteral("no font is named '%1'").arg(name)};
    };
    for (const auto* bands : {&layout.titles, &layout.headers, &layout.footers, &layout.summaries})
        for (const ReportBand& band : *bands)
            checkFont(band.font);
    for (const ReportColumn& column : layout.columns)
        checkFont(column.font);
    if (layout.group)
        checkFont(layout.group->font);
    // Compares names exactly, so a total on Price is refused when the column is price. Several
    // totals on one field are accepted.
    for (const ReportTotal& total : layout.totals) {
        bool shown = false;
        for (const ReportColumn& column : layout.columns)
            shown = shown || column.field == total.field;
        if (!shown)
            throw LineError{QStringLiteral("the total of '%1' has no column").arg(total.field)};
    }
}

} // namespace

// The pointer refers to an element of fonts: it is not owned by the caller, and adding a font or
// destroying the layout can leave it dangling. Null means no such font.
const ReportFont* ReportLayout::Font(const QString& name) const
{
    for (const ReportFont& font : fonts)
        if (font.name == name)
            return &font;
    return nullptr;
}

// Returns names in text order, repeats included: "{page} of {pages}, {page}" gives page, pages,
// page. Fields removes the repeats.
QStringList Placeholders(const QString& text)
{
    QStringList names;
    qsizetype i = 0;
    while (i < text.size()) {
        if ((text[i] == u'{' || text[i] == u'}') && i + 1 < text.size() && text[i + 1] == text[i]) {
            i += 2;
            continue;
        }
        if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            // An unclosed brace ends the scan and keeps the names found so far, where
            // CheckPlaceholders would throw.
            if (end < 0)
                break;
            names << text.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        ++i;
    }
    return names;
}

// The order is that of first mention: columns, group, totals, then bands. Columns a and b, a group
// on a and a title with {c} and {page} give a, b, c.
QStringList ReportLayout::Fields() const
{
    static const QStringList builtIn = {QStringLiteral("page"), QStringLiteral("pages"),
                                        QStringLiteral("date"), QStringLiteral("count")};
    QStringList fields;
    const auto add = [&](const QString& field) {
        if (!field.isEmpty() && !fields.contains(field) && !builtIn.contains(field))
            fields << field;
    };
    for (const ReportColumn& column : columns)
        add(column.field);
    if (group) {
        add(group->field);
        for (const QString& name : Placeholders(group->header) + Placeholders(group->footer))
            add(name);
    }
    for (const ReportTotal& total : totals)
        add(total.field);
    for (const auto* bands : {&titles, &headers, &footers, &summaries})
        for (const ReportBand& band : *bands)
            for (const QString& name : Placeholders(band.text))
                add(name);
    return fields;
}

// Gives either a complete layout or nullopt. The error may be null, and is written on failure
// alone, so a caller should judge success by the result.
std::optional<ReportLayout> ParseReportFile(const QString& text, const QString& fileName,
                                            ReportFileError* error)
{
    ReportLayout layout;
    bool haveReport = false, havePage = false;
    const QStringList lines = text.split(u'\n');
    int number = 0;
    try {
        // Taken by value because the line ending and a leading mark are cut off below.
        for (QString line : lines) {
            ++number;
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (number == 1 && line.startsWith(QChar(0xFEFF)))
                line.remove(0, 1);
            QString keyword;
            std::vector<Attribute> attributes = Tokenize(line, keyword);
            // Blank and comment lines stop here but have already been counted, so reported numbers
            // match the file.
            if (keyword.isEmpty())
                continue;
            Statement statement(keyword, std::move(attributes));
            ParseStatement(keyword, statement, layout, haveReport, havePage);
        }
        number = 0;
        CheckLayout(layout);
    } catch (const LineError& e) {
        if (error) {
            error->description = number > 0 ? QStringLiteral("line %1: %2").arg(number).arg(e.text) : e.text;
            error->source = fileName;
        }
        return std::nullopt;
    }
    return layout;
}

// Failures to read and failures to parse both come back as nullopt with path as the source. An
// empty file opens normally and then fails in CheckLayout, since no statement names a table.
std::optional<ReportLayout> LoadReportFile(const QString& path, ReportFileError* error)
{
    QFile file(path);
    if (!file.exists()) {
        if (error)
            *error = {QStringLiteral("the report file does not exist"), path};
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {QStringLiteral("the report file cannot be read: %1").arg(file.errorString()), path};
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 does not fail on invalid bytes but substitutes replacement characters. Encoding
    // again exposes that: a lone byte E9 comes back as EF BF BD, which differs from the input.
    if (text.toUtf8() != bytes) {
        if (error)
            *error = {QStringLiteral("the report file is not UTF-8 text"), path};
        return std::nullopt;
    }
    return ParseReportFile(text, path, error);
}

// Language 1 selects the kor folder and every other value eng. No separator is added after the
// module directory, so that string must end in one. Whether the file exists is left to
// LoadReportFile.
QString ReportFilePath(const QString& reportFileName, int language)
{
    return GetModuleDirectory() +
           (language == 1 ? QStringLiteral("report/kor/") : QStringLiteral("report/eng/")) + reportFileName;
}

} // namespace platform
