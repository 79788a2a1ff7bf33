// The first worksheet of an .xls workbook (BIFF in a compound file) through FreeXL.

#include "platform/excel/CellText.h"
#include "platform/excel/SpreadsheetError.h"
#include "platform/excel/WorksheetCells.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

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

// What the child process reports before its cells.
enum class ChildStatus : unsigned char {
    Ok,
    CannotOpen,
    OpenFailed, // FreeXL refused the file: damaged, or not an .xls
    Damaged,
    Encrypted,
    NoWorksheet,
    TooManyRows,
};

void Append(std::string& out, const void* data, std::size_t size)
{
    out.append(static_cast<const char*>(data), size);
}

void AppendU32(std::string& out, std::uint32_t value)
{
    Append(out, &value, sizeof value);
}

// Reads the first worksheet with FreeXL and returns the report: the status,
// then per cell its row, column, kind (0 text, 1 double) and bytes. Runs in
// the child: it touches no Qt state and throws nothing.
std::string ReadWithFreeXl(const char* path, std::uint32_t maxRows)
{
    std::string report(1, static_cast<char>(ChildStatus::Ok));
    auto status = [&report](ChildStatus s) {
        report.assign(1, static_cast<char>(s));
        return report;
    };
    const void* handle = nullptr;
    const int opened = freexl_open(path, &handle);
    struct Closer {
        const void*& handle;
        ~Closer()
        {
            // FreeXL asks for a close also after a failed open.
            if (handle)
                freexl_close(handle);
        }
    } closer{handle};
    if (opened == FREEXL_FILE_NOT_FOUND)
        return status(ChildStatus::CannotOpen);
    if (opened != FREEXL_OK)
        return status(ChildStatus::OpenFailed);
    unsigned info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK)
        return status(ChildStatus::Damaged);
    if (info == FREEXL_BIFF_OBFUSCATED)
        return status(ChildStatus::Encrypted);
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK)
        return status(ChildStatus::Damaged);
    if (info == 0)
        return status(ChildStatus::NoWorksheet);
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return status(ChildStatus::Damaged);

    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                return status(ChildStatus::Damaged);
            std::string bytes;
            unsigned char kind = 0;
            switch (value.type) {
            case FREEXL_CELL_INT:
                bytes = std::to_string(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                kind = 1;
                Append(bytes, &value.value.double_value, sizeof(double));
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // Dates come as FreeXL writes them: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", "HH:MM:SS".
                if (value.value.text_value)
                    bytes = value.value.text_value;
                break;
            default:
                break;
            }
            if (bytes.empty())
                continue;
            if (r + 1 > maxRows)
                return status(ChildStatus::TooManyRows);
            AppendU32(report, r + 1);
            AppendU32(report, c + 1u);
            Append(report, &kind, 1);
            AppendU32(report, static_cast<std::uint32_t>(bytes.size()));
            report += bytes;
        }
    }
    return report;
}

void WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// FreeXL trusts the lengths inside the file, and a damaged .xls makes it
// read past its buffers. It runs in a child process, so such a file costs
// the child, never the program: what the child does not report completely
// is a damaged workbook. The child gets a minute; a hang is a damaged file too.
std::optional<std::string> ReportOfChild(const QByteArray& path, std::uint32_t maxRows,
                                         std::uint64_t maxReport)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        WriteAll(fds[1], ReadWithFreeXl(path.constData(), maxRows));
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    bool complete = false;
    bool overflow = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[64 * 1024];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        if (n == 0) {
            complete = true;
            break;
        }
        if (report.size() + static_cast<std::size_t>(n) > maxReport) {
            overflow = true;
            break;
        }
        report.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (!complete)
        ::kill(pid, SIGKILL);
    int childStatus = 0;
    while (::waitpid(pid, &childStatus, 0) < 0 && errno == EINTR) {
    }
    if (overflow)
        return std::string(1, '\xFF');
    if (!complete || !WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0 || report.empty())
        return std::nullopt;
    return report;
}

std::uint32_t ReadU32(const std::string& bytes, std::size_t& at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

long long MegabytesOf(std::uint64_t bytes)
{
    return static_cast<long long>((bytes + (1u << 20) - 1) >> 20);
}

} // namespace

WorksheetCells ReadXlsFirstWorksheet(const QString& path, const SpreadsheetLimits& limits)
{
    // FreeXL holds the whole file in memory.
    if (static_cast<std::uint64_t>(QFileInfo(path).size()) > limits.maxUncompressedBytes)
        throw SpreadsheetError(Kind::TooLarge, MegabytesOf(limits.maxUncompressedBytes));
    // The report holds each cell's text and 13 bytes around it; texts grow at most by half from UTF-16.
    const std::uint64_t maxReport = limits.maxUncompressedBytes * 4 + (1u << 20);
    const std::optional<std::string> report =
        ReportOfChild(QFile::encodeName(path), limits.maxRows, maxReport);
    if (!report)
        throw SpreadsheetError(Kind::NotAWorkbook);
    switch (static_cast<unsigned char>((*report)[0])) {
    case static_cast<unsigned char>(ChildStatus::Ok):
        break;
    case static_cast<unsigned char>(ChildStatus::CannotOpen):
        throw SpreadsheetError(Kind::CannotOpen);
    case static_cast<unsigned char>(ChildStatus::OpenFailed):
        throw SpreadsheetError(IsEncryptedPackage(path) ? Kind::Encrypted : Kind::NotAWorkbook);
    case static_cast<unsigned char>(ChildStatus::Encrypted):
        throw SpreadsheetError(Kind::Encrypted);
    case static_cast<unsigned char>(ChildStatus::NoWorksheet):
        throw SpreadsheetError(Kind::NoWorksheet);
    case static_cast<unsigned char>(ChildStatus::TooManyRows):
        throw SpreadsheetError(Kind::TooManyRows, static_cast<long long>(limits.maxRows));
    case 0xFF:
        throw SpreadsheetError(Kind::TooLarge, MegabytesOf(limits.maxUncompressedBytes));
    default:
        throw SpreadsheetError(Kind::NotAWorkbook);
    }

    WorksheetCells cells;
    for (std::size_t at = 1; at < report->size();) {
        if (report->size() - at < 13)
            throw SpreadsheetError(Kind::NotAWorkbook);
        const std::uint32_t row = ReadU32(*report, at);
        const std::uint32_t column = ReadU32(*report, at);
        const unsigned char kind = static_cast<unsigned char>((*report)[at++]);
        const std::uint32_t size = ReadU32(*report, at);
        if (report->size() - at < size || row < 1 || row > WorksheetCells::kMaxRow || column < 1 ||
            column > WorksheetCells::kMaxColumn)
            throw SpreadsheetError(Kind::NotAWorkbook);
        WorksheetCells::Cell cell;
        if (kind == 1 && size == sizeof(double)) {
            double value = 0;
            std::memcpy(&value, report->data() + at, sizeof value);
            cell.text = GeneralNumberText(value);
        } else {
            cell.text = QString::fromUtf8(report->data() + at, static_cast<qsizetype>(size));
        }
        at += size;
        cells.Set(row, column, std::move(cell));
    }
    return cells;
}

} // namespace platform
