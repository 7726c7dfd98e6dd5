#include "z_fstreams.h"

#include <boost/format.hpp>

#include "platform/system.h"
#include "z_log.h"

namespace zest {

// ---- FileOutputStream ---------------------------------------------------------

// Every writer of the program passes text mode; binary stays available for
// byte-exact files. The path may use "\" separators, as content and the
// engine write them, so it goes through the native form first. Opening
// truncates: the writers always put down a whole file in one piece.
FileOutputStream::FileOutputStream(const std::string& path, bool text) {
    const std::string native = platform::nativePath(path);
    file_ = std::fopen(native.c_str(), text ? "wt" : "wb");
    if (file_) return;

    // The stream stays, closed: callers test isOpen and skip their writing.
    ZLOGF(kLogError, boost::format("can't open file [%1%] for writing") % native);
}

FileOutputStream::~FileOutputStream() {
    if (file_) std::fclose(file_);
}

int FileOutputStream::write(const void* data, std::size_t size) {
    // A closed stream writes nothing; an empty block has nothing to fail.
    if (!file_) return 0;
    if (size == 0) return 1;
    return std::fwrite(data, size, 1, file_) == 1 ? 1 : 0;
}

// ---- FileInputStream ------------------------------------------------------------

// Always binary: the readers parse bytes, not lines.
// Reading is done in whole blocks: the particle file is a fixed layout of
// records, and a short block means a damaged file, which the caller treats as
// the end of what it can use. Reading past the end sets the flag that eof
// reports.
//
// The file handle is owned by the stream and closed with it; nothing else
// holds it, so a stream is never copied, only used in place and destroyed.
//
// Like the output stream, the path goes through the native form, and a failed
// open leaves the stream existing but closed, so the caller's isOpen test
// decides whether it reads at all. Only a regular file (or a link to one) is
// opened, without waiting: a FIFO would hold the game, a device never end.
FileInputStream::FileInputStream(const std::string& path) {
    const std::string native = platform::nativePath(path);
    platform::OpenRefusal refusal;
    file_ = platform::openRegularStream(native, refusal);
    if (file_) return;
    // Closed, read gives 0 and eof is true: a loop that reads until eof ends at
    // once. The Error says what stands there when it is no regular file.
    const bool other = refusal.kind == platform::OpenRefusal::Kind::NotRegular;
    const std::string what = other ? ": " + refusal.text() : std::string();
    ZLOGF(kLogError, boost::format("can't open file [%1%] for reading%2%") % native % what);
}

FileInputStream::~FileInputStream() {
    if (file_) std::fclose(file_);
}

int FileInputStream::read(void* data, std::size_t size) {
    if (!file_) return 0;
    if (size == 0) return 1;
    return std::fread(data, size, 1, file_) == 1 ? 1 : 0;
}

bool FileInputStream::eof() const { return file_ == nullptr || std::feof(file_) != 0; }

}  // namespace zest
