#include "engine/resources/storage.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/os.hpp"

namespace qv {
namespace {

bool write_all(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

void sync_directory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path Storage::default_directory() { return OS::user_data_dir(); }

bool Storage::is_valid_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path Storage::path_of(std::string_view name) const { return directory_ / std::string(name); }

bool Storage::exists(std::string_view name) const {
    std::error_code error;
    return is_valid_name(name) && std::filesystem::is_regular_file(path_of(name), error);
}

std::optional<std::string> Storage::read_bytes(std::string_view name) const {
    if (!is_valid_name(name)) return std::nullopt;
    std::FILE* file = std::fopen(path_of(name).c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool Storage::write_atomic(std::string_view name, std::string_view bytes, bool keep_backup) {
    if (!is_valid_name(name) || directory_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    std::filesystem::path target = path_of(name);
    std::filesystem::path temporary = path_of(std::string(name) + ".tmp");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (keep_backup && std::filesystem::is_regular_file(target, error)) {
        // A hard link keeps the old file whole as the backup while the rename replaces the name.
        std::filesystem::path backup = path_of(std::string(name) + ".bak");
        ::unlink(backup.c_str());
        if (::link(target.c_str(), backup.c_str()) != 0) {
            std::filesystem::copy_file(target, backup, std::filesystem::copy_options::overwrite_existing, error);
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_directory(directory_);
    return true;
}

bool Storage::rename(std::string_view from, std::string_view to) {
    if (!is_valid_name(from) || !is_valid_name(to)) return false;
    return std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

bool Storage::remove(std::string_view name) {
    if (!is_valid_name(name)) return false;
    return ::unlink(path_of(name).c_str()) == 0;
}

}  // namespace qv
