// The first worksheet of an .xls workbook (BIFF in a compound file) through FreeXL.

#include "platform/excel/CellText.h"
#include "platform/excel/SpreadsheetError.h"
#include "platform/excel/WorksheetCells.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

#include <cstring>

namespace platform {

namespace {

using Kind = SpreadsheetError::Kind;

// A compound file whose directory holds an "EncryptedPackage" stream is an
// .xlsx protected by a password, saved in the wrapper a spreadsheet uses for it.
bool IsEncryptedPackage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    static const char16_t kName[] = u"EncryptedPackage";
    const QByteArray name(reinterpret_cast<const char*>(kName), sizeof kName); // with its zero
    // Directory entries are 128 bytes, the name first and its byte length at offset 64.
    for (qsizetype at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        if (at >= 512 && (at - 512) % 128 == 0 && at + 66 <= bytes.size() &&
            static_cast<unsigned char>(bytes[at + 64]) == name.size() && bytes[at + 65] == 0)
            return true;
    }
    return false;
}

class XlsHandle {
public:
    explicit XlsHandle(const QString& path)
    {
        const int result = freexl_open(QFile::encodeName(path).constData(), &handle_);
        if (result == FREEXL_OK)
            return;
        Close();
        if (result == FREEXL_FILE_NOT_FOUND)
            throw SpreadsheetError(Kind::CannotOpen);
        if (IsEncryptedPackage(path))
            throw SpreadsheetError(Kind::Encrypted);
        throw SpreadsheetError(Kind::NotAWorkbook);
    }
    ~XlsHandle() { Close(); }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;

    const void* get() const { return handle_; }

    unsigned Info(unsigned short what) const
    {
        unsigned value = 0;
        if (freexl_get_info(handle_, what, &value) != FREEXL_OK)
            throw SpreadsheetError(Kind::NotAWorkbook);
        return value;
    }

private:
    void Close()
    {
        // FreeXL asks for a close also after a failed open.
        if (handle_)
            freexl_close(handle_);
        handle_ = nullptr;
    }
    const void* handle_ = nullptr;
};

} // namespace

WorksheetCells ReadXlsFirstWorksheet(const QString& path, const SpreadsheetLimits& limits)
{
    // FreeXL holds the whole file in memory.
    if (static_cast<std::uint64_t>(QFileInfo(path).size()) > limits.maxUncompressedBytes)
        throw SpreadsheetError(Kind::TooLarge,
                               static_cast<long long>((limits.maxUncompressedBytes + (1u << 20) - 1) >> 20));
    XlsHandle xls(path);
    if (xls.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw SpreadsheetError(Kind::Encrypted);
    if (xls.Info(FREEXL_BIFF_SHEET_COUNT) == 0)
        throw SpreadsheetError(Kind::NoWorksheet);
    if (freexl_select_active_worksheet(xls.get(), 0) != FREEXL_OK)
        throw SpreadsheetError(Kind::NotAWorkbook);
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
        throw SpreadsheetError(Kind::NotAWorkbook);

    WorksheetCells cells;
    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.get(), r, c, &value) != FREEXL_OK)
                throw SpreadsheetError(Kind::NotAWorkbook);
            WorksheetCells::Cell cell;
            switch (value.type) {
            case FREEXL_CELL_INT:
                cell.text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                cell.text = GeneralNumberText(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // Dates come as FreeXL writes them: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", "HH:MM:SS".
                cell.text = value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
                break;
            default:
                continue;
            }
            if (cell.text.isEmpty())
                continue;
            if (r + 1 > limits.maxRows)
                throw SpreadsheetError(Kind::TooManyRows, static_cast<long long>(limits.maxRows));
            cells.Set(r + 1, c + 1u, std::move(cell));
        }
    }
    return cells;
}

} // namespace platform
