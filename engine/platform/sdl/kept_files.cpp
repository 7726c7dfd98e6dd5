#include "platform/sdl/kept_files.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/platform.h"

namespace zest {
namespace platform {

namespace {

namespace fs = std::filesystem;

// What a file was when it was decoded.
struct FileState {
    std::uintmax_t size = 0;
    fs::file_time_type changed;
    bool operator==(const FileState& o) const { return size == o.size && changed == o.changed; }
};

template <class Item>
struct Kept {
    FileState state;
    Item* item = nullptr;
};

struct Store {
    std::string folder;  // absolute, with a closing '/'; empty: nothing is kept
    std::map<std::string, Kept<SDL_Surface>> pictures;
    std::map<std::string, Kept<Mix_Chunk>> sounds;  // by path and device format
    std::set<const Mix_Chunk*> chunks;
};

// Never destroyed: what it keeps is meant to last as long as the process.
Store& store() {
    static Store* s = new Store;
    return *s;
}

// The file's absolute path and state, when it lies under the kept folder.
bool locate(const std::string& path, std::string& absolute, FileState& state) {
    const Store& s = store();
    if (s.folder.empty()) return false;
    std::error_code ec;
    absolute = fs::absolute(path, ec).lexically_normal().string();
    if (ec || absolute.compare(0, s.folder.size(), s.folder) != 0) return false;
    state.size = fs::file_size(absolute, ec);
    if (ec) return false;
    state.changed = fs::last_write_time(absolute, ec);
    return !ec;
}

// A sound is converted for the device it is loaded on.
bool soundKey(const std::string& path, std::string& key, FileState& state) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!locate(path, key, state) || !Mix_QuerySpec(&frequency, &format, &channels)) return false;
    key += '\n' + std::to_string(frequency) + ' ' + std::to_string(format) + ' ' +
           std::to_string(channels);
    return true;
}

template <class Item>
Item* find(const std::map<std::string, Kept<Item>>& kept, const std::string& key,
           const FileState& state) {
    auto it = kept.find(key);
    return it != kept.end() && it->second.state == state ? it->second.item : nullptr;
}

}  // namespace

void keepDecodedFilesUnder(const std::string& folder) {
    Store& s = store();
    s.folder.clear();
    if (folder.empty()) return;
    std::error_code ec;
    const fs::path at = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (!ec) s.folder = (at / "").string();
}

namespace kept_files {

SDL_Surface* picture(const std::string& path) {
    std::string key;
    FileState state;
    return locate(path, key, state) ? find(store().pictures, key, state) : nullptr;
}

bool keepPicture(const std::string& path, SDL_Surface* argb) {
    std::string key;
    FileState state;
    if (!argb || !locate(path, key, state)) return false;
    // A file changed since its copy was kept: the copy is stale, and stays
    // allocated only as long as a caller may still hold it (this process).
    store().pictures[key] = Kept<SDL_Surface>{state, argb};
    return true;
}

Mix_Chunk* sound(const std::string& path) {
    std::string key;
    FileState state;
    return soundKey(path, key, state) ? find(store().sounds, key, state) : nullptr;
}

bool keepSound(const std::string& path, Mix_Chunk* chunk) {
    std::string key;
    FileState state;
    if (!chunk || !soundKey(path, key, state)) return false;
    store().sounds[key] = Kept<Mix_Chunk>{state, chunk};
    store().chunks.insert(chunk);
    return true;
}

bool isKept(const Mix_Chunk* chunk) { return store().chunks.count(chunk) > 0; }

}  // namespace kept_files
}  // namespace platform
}  // namespace zest
