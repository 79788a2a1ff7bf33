/*
 * Opens a workbook according to its leading bytes and serves the cells of its first worksheet from
 * memory. OpenWorkbook lets KindOf choose the reader and fills sheet_, and ReadCell answers from
 * sheet_ alone, until QuitExcel or the next OpenWorkbook clears it.
 */
#include "platform/excel/CXLEzAutomation.h"

#include "platform/excel/CellText.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <stdexcept>

using platform::SpreadsheetError;

namespace {

enum class FileKind { Zip, CompoundFile, Other };

FileKind KindOf(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw SpreadsheetError(SpreadsheetError::Kind::CannotOpen);
    char magic[8] = {};
    const qint64 n = file.read(magic, sizeof magic);
    if (n < 0)
        throw SpreadsheetError(SpreadsheetError::Kind::CannotOpen);
    // The byte count is tested first, so a file shorter than a signature counts as Other; an empty
    // one ends as NotAWorkbook.
    if (n >= 4 && std::memcmp(magic, "PK\x03\x04", 4) == 0)
        return FileKind::Zip;
    if (n == 8 && std::memcmp(magic, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0)
        return FileKind::CompoundFile;
    return FileKind::Other;
}

} // namespace

CXLEzAutomation::CXLEzAutomation(bool visible, platform::SpreadsheetLimits limits)
    : visible_(visible), limits_(limits)
{
}

CXLEzAutomation::~CXLEzAutomation() = default;

void CXLEzAutomation::OpenWorkbook(const QString& path)
{
    // Cleared before anything can throw, so a failed open never leaves the previous workbook
    // readable.
    sheet_.reset();
    switch (KindOf(path)) {
    case FileKind::Zip:
        sheet_ = platform::ReadXlsxFirstWorksheet(path, limits_);
        break;
    case FileKind::CompoundFile:
        // An .xls, or an .xlsx wrapped for its password (told apart by its streams).
        sheet_ = platform::ReadXlsFirstWorksheet(path, limits_);
        break;
    case FileKind::Other:
        throw SpreadsheetError(SpreadsheetError::Kind::NotAWorkbook);
    }
}

QString CXLEzAutomation::ReadCell(int column, int row) const
{
    if (column < 1 || row < 1)
        throw std::out_of_range("CXLEzAutomation::ReadCell: column and row count from 1");
    if (!sheet_)
        throw SpreadsheetError(SpreadsheetError::Kind::NoWorkbook);
    // Positions past the sheet's limits read as empty. The casts rely on the check above having
    // refused negative numbers.
    if (static_cast<unsigned>(column) > platform::WorksheetCells::kMaxColumn ||
        static_cast<unsigned>(row) > platform::WorksheetCells::kMaxRow)
        return QString();
    const auto* cell = sheet_->Find(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(column));
    if (!cell)
        return QString();
    // Thrown with the cell's name, because an empty text would pass for an empty cell.
    if (cell->uncalculated)
        throw SpreadsheetError(
            SpreadsheetError::Kind::Uncalculated,
            platform::CellName(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row)));
    return cell->text;
}

void CXLEzAutomation::QuitExcel()
{
    sheet_.reset();
}
