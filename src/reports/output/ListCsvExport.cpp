/*
 * Writes the cells of a report list to a tab-separated UTF-16 file. SaveListAsCsv handles the
 * command: it refuses an empty list, asks for the path and reports a failure. WriteListCsv fetches
 * each cell through the callback and collects lines in a buffer, which Utf16Writer passes on in
 * large pieces. The target path changes only at the final commit.
 */
#include "reports/output/ListCsvExport.h"

#include "platform/interaction/BusyIndicator.h"
#include "platform/interaction/MessageBoxService.h"
#include "text/UiText.h"

#include <QSaveFile>

#include <algorithm>
#include <bit>

namespace {

// Counted in UTF-16 units, not bytes: 262144 units make 512 KiB in the file.
constexpr qsizetype kFlushChars = 256 * 1024;

bool IsLineBreakOrTab(QChar c)
{
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// A plain free-text cell "=1+2" becomes "'=1+2", while the quoted form turns a"b into ="a""b". The
// apostrophe depends on the first character alone.
void AppendCell(QString& line, const QString& text, bool freeText, ListCsvFormat::CellForm form)
{
    const bool quoted = form == ListCsvFormat::CellForm::EqualsQuoted;
    if (quoted)
        line += QLatin1String("=\"");
    // In the quoted form the text is a string literal already; only the plain form needs the apostrophe.
    else if (freeText && !text.isEmpty() &&
             (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@'))
        line += u'\'';
    // Most cells hold nothing to replace: they are copied whole.
    const auto special = [quoted](QChar c) { return IsLineBreakOrTab(c) || (quoted && c == u'"'); };
    if (std::none_of(text.begin(), text.end(), special)) {
        line += text;
    } else {
        for (const QChar c : text) {
            if (IsLineBreakOrTab(c))
                line += u' ';
            else if (quoted && c == u'"')
                line += QLatin1String("\"\"");
            else
                line += c;
        }
    }
    if (quoted)
        line += u'"';
}

// Keeps the first failure: after a failed or short write, later calls to Flush do nothing, so the
// caller can check Ok() when it suits.
class Utf16Writer {
public:
    explicit Utf16Writer(QSaveFile& file) : file_(file) {}
    void Flush(QString& text)
    {
        if (text.isEmpty() || !ok_)
            return;
        // The file is little-endian on every platform; a big-endian machine has to split each unit
        // into its low and high byte.
        if constexpr (std::endian::native == std::endian::little) {
            const qint64 bytes = text.size() * 2;
            ok_ = file_.write(reinterpret_cast<const char*>(text.utf16()), bytes) == bytes;
        } else {
            QByteArray le(text.size() * 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t u = text[i].unicode();
                le[2 * i] = static_cast<char>(u & 0xFF);
                le[2 * i + 1] = static_cast<char>(u >> 8);
            }
            ok_ = file_.write(le) == le.size();
        }
        text.clear();
    }
    bool Ok() const { return ok_; }

private:
    QSaveFile& file_;
    bool ok_ = true;
};

} // namespace

bool WriteListCsv(const QString& path, const ListCsvFormat& format, int rowCount, const ListCellText& cell,
                  QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // One flag per column, so the cell loop needs no search. Columns outside the line are ignored,
    // and a negative column count is taken as 0.
    std::vector<bool> freeText(static_cast<std::size_t>(std::max(format.cellsPerLine, 0)), false);
    for (int column : format.freeTextCells)
        if (column >= 0 && column < format.cellsPerLine)
            freeText[static_cast<std::size_t>(column)] = true;

    // Cells longer than the longest emptied text skip the list lookup: with "--:--" and "00:00"
    // the limit is 5.
    qsizetype longestEmptied = 0;
    for (const QString& text : format.emptiedTexts)
        longestEmptied = std::max(longestEmptied, text.size());

    Utf16Writer writer(file);
    QString buffer;
    buffer.reserve(kFlushChars + 4096);
    // The byte-order mark goes through the same writer as the text, so the file starts with the
    // bytes FF FE.
    buffer += QChar(0xFEFF);
    buffer += format.title;
    buffer += QLatin1String("\r\n");
    for (int row = 0; row < rowCount && writer.Ok(); ++row) {
        for (int column = 0; column < format.cellsPerLine; ++column) {
            // The tab is written before the cell is examined, so a cell left empty still holds its
            // column.
            if (column > 0)
                buffer += u'\t';
            const QString text = cell(row, column);
            // An emptied text, and in the quoted form an empty one, contributes nothing.
            if ((text.size() <= longestEmptied && format.emptiedTexts.contains(text)) ||
                (text.isEmpty() && format.form == ListCsvFormat::CellForm::EqualsQuoted))
                continue;
            AppendCell(buffer, text, freeText[static_cast<std::size_t>(column)], format.form);
        }
        buffer += QLatin1String("\r\n");
        // Checked after whole rows, so the buffer may grow past the limit by up to one row.
        if (buffer.size() >= kFlushChars)
            writer.Flush(buffer);
    }
    writer.Flush(buffer);
    if (!writer.Ok()) {
        if (error)
            *error = file.errorString();
        // The reason is read before this call; without a commit, an existing file at the path
        // stays as it was.
        file.cancelWriting();
        return false;
    }
    // The temporary file takes the place of the target here, and this step can fail even though
    // all writes succeeded.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveListAsCsv(const ListCsvFormat& format, int rowCount, const ListCellText& cell, BusyIndicator* busy)
{
    if (rowCount < 1) {
        ShowErrorBox(LoadUiText("IDS_S_SEARCH_DATA"));
        return false;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = LoadUiText("IDS_S_CSV_FILE_FILTER");
    const QString path = Messages().AskFilePath(request);
    // An empty path ends the command without an error box.
    if (path.isEmpty())
        return false;
    ScopedBusy indicator(busy);
    const bool written = WriteListCsv(path, format, rowCount, cell);
    // Stopped before the error box, so that the indicator does not keep running while the box
    // waits for an answer.
    indicator.Stop();
    if (!written)
        ShowErrorBox(LoadUiText("IDS_S_FAIL_CREATE_FILE"));
    return written;
}
