/*
 * Reads and replaces whole files in one folder through POSIX calls, checking the folder and name
 * before touching the disk. A save goes to a temporary file first and takes the real name only
 * once its bytes are on disk, so a reader finds either the old content or the new. Changes that
 * succeed are then passed to platform_persist_user_data.
 */
#include "engine/resources/storage.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/os.hpp"
#include "engine/platform/platform_backend.hpp"

namespace qv {
namespace {

// write() may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// where it stopped.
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

// Syncing a file does not make its new name durable; the folder holding the name needs its own
// fsync.
void sync_directory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// lstat looks at the link itself, so a link to a regular file does not count.
bool is_plain_file(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path Storage::default_directory() { return OS::user_data_dir(); }

bool Storage::is_valid_name(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the character set below has no slash, so
    // a name cannot leave the folder.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool Storage::has_directory() const { return !directory_.empty() && directory_.is_absolute(); }

// Does not check the name: joining an absolute path would discard directory_, so the operations
// here call can_use first.
std::filesystem::path Storage::path_of(std::string_view name) const { return directory_ / std::string(name); }

bool Storage::exists(std::string_view name) const { return can_use(name) && is_plain_file(path_of(name)); }

bool Storage::is_taken(std::string_view name) const {
    struct stat info {};
    return can_use(name) && ::lstat(path_of(name).c_str(), &info) == 0;
}

std::optional<std::string> Storage::read_bytes(std::string_view name, size_t max_bytes) const {
    if (!can_use(name)) return std::nullopt;
    // No link is followed, and a pipe at the name cannot hold the open.
    int fd = ::open(path_of(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Checks the open descriptor, not the path, so the file examined is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > max_bytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    bool failed = false;
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) failed = true;
        if (count <= 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(count) > max_bytes) {
            failed = true;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    if (failed) return std::nullopt;
    // An empty file gives an empty string, which differs from nothing.
    return bytes;
}

bool Storage::write_atomic(std::string_view name, std::string_view bytes, bool keep_backup) {
    if (!can_use(name)) return false;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    std::filesystem::path target = path_of(name);
    std::filesystem::path temporary = path_of(std::string(name) + ".tmp");
    // A temporary file left by an interrupted save goes; whatever else stands there stops the save.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if the name is still taken, for example by a folder that unlink
    // could not remove.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (keep_backup && is_plain_file(target)) {
        // A hard link keeps the old file whole as the backup while the rename replaces the name.
        std::filesystem::path backup = path_of(std::string(name) + ".bak");
        ::unlink(backup.c_str());
        // Where hard links are not supported the old file is copied instead. A backup that fails
        // does not stop the save.
        if (::link(target.c_str(), backup.c_str()) != 0 && !is_taken(std::string(name) + ".bak")) {
            std::filesystem::copy_file(target, backup, error);
        }
    }
    // The rename swaps the name in one step, so the target is never absent in between.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_directory(directory_);
    platform_persist_user_data();
    return true;
}

bool Storage::rename(std::string_view from, std::string_view to) {
    // The check is needed because std::rename replaces an existing file on POSIX. Renaming a file
    // to its own name is refused too.
    if (!can_use(from) || !can_use(to) || is_taken(to)) return false;
    if (std::rename(path_of(from).c_str(), path_of(to).c_str()) != 0) return false;
    platform_persist_user_data();
    return true;
}

bool Storage::remove(std::string_view name) {
    if (!can_use(name)) return false;
    // unlink removes a link itself and not what it points to.
    if (::unlink(path_of(name).c_str()) != 0) return false;
    platform_persist_user_data();
    return true;
}

}  // namespace qv
