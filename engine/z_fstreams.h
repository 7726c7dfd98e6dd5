// Byte streams: two small abstract interfaces and their file implementations.
// The configuration and save-file writers write through `FileOutputStream`,
// the particle loader reads through `FileInputStream`.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zest {

class OutputStream {
public:
    // Writes the bytes as one block; 1 when it was written, else 0.
    virtual int write(const void* data, std::size_t size) = 0;
    virtual ~OutputStream() = default;
    virtual bool isOpen() const = 0;
};

class InputStream {
public:
    // Reads one block of `size` bytes; 1 when the whole block was read, else 0.
    virtual int read(void* data, std::size_t size) = 0;
    virtual ~InputStream() = default;
    virtual bool eof() const = 0;
    virtual bool isOpen() const = 0;
};

// Opens the file for writing, truncating it ("wt" in text mode, "wb" else).
// A failed open is logged; the stream then exists but is not open.
class FileOutputStream : public OutputStream {
public:
    explicit FileOutputStream(const std::string& path, bool text = true);
    ~FileOutputStream() override;
    FileOutputStream(const FileOutputStream&) = delete;
    FileOutputStream& operator=(const FileOutputStream&) = delete;

    int write(const void* data, std::size_t size) override;
    bool isOpen() const override { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

// Opens the file for binary reading. A failed open is logged; the stream then
// exists but is not open.
class FileInputStream : public InputStream {
public:
    explicit FileInputStream(const std::string& path);
    ~FileInputStream() override;
    FileInputStream(const FileInputStream&) = delete;
    FileInputStream& operator=(const FileInputStream&) = delete;

    int read(void* data, std::size_t size) override;
    bool eof() const override;
    bool isOpen() const override { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

}  // namespace zest
