#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>

namespace platform {

// What a reader may take from a workbook file.
struct SpreadsheetLimits {
    // Bytes of the parts read, after decompression (a zip bomb stops here);
    // for an .xls, the file's size.
    std::uint64_t maxUncompressedBytes = 64u << 20;
    // The last row that may hold a value.
    std::uint32_t maxRows = 100'000;
};

// The cells of one worksheet that hold a value, as the text a spreadsheet shows.
class WorksheetCells {
public:
    static constexpr std::uint32_t kMaxRow = 1'048'576;
    static constexpr std::uint32_t kMaxColumn = 16'384;

    struct Cell {
        QString text;
        // A formula saved without its calculated value: reading it is an error.
        bool uncalculated = false;
    };

    // Row and column from 1, within kMaxRow and kMaxColumn.
    void Set(std::uint32_t row, std::uint32_t column, Cell cell)
    {
        cells_[Key(row, column)] = std::move(cell);
    }
    // Null for a cell without a value.
    const Cell* Find(std::uint32_t row, std::uint32_t column) const
    {
        const auto it = cells_.find(Key(row, column));
        return it == cells_.end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return cells_.size(); }

private:
    static std::uint64_t Key(std::uint32_t row, std::uint32_t column)
    {
        return (static_cast<std::uint64_t>(row) << 32) | column;
    }
    std::unordered_map<std::uint64_t, Cell> cells_;
};

// Readers of the first worksheet of a file whose kind the caller has told;
// both throw SpreadsheetError.
WorksheetCells ReadXlsxFirstWorksheet(const QString& path, const SpreadsheetLimits& limits);
WorksheetCells ReadXlsFirstWorksheet(const QString& path, const SpreadsheetLimits& limits);

} // namespace platform
