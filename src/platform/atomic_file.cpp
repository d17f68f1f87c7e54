#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log.hpp"

namespace gw {

namespace fs = std::filesystem;

std::optional<std::string> read_whole_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string system_error(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

constexpr std::string_view kTemporaryMark = ".tmp";

fs::path temporary_beside(const fs::path& path) {
    fs::path tmp = path;
    tmp += std::string(kTemporaryMark) + std::to_string(::getpid());
    return tmp;
}

// The program name of a running process, or nothing when it has ended or
// cannot be seen.
std::optional<std::string> program_of(pid_t pid) {
    auto name = read_whole_file("/proc/" + std::to_string(pid) + "/comm");
    if (!name) return std::nullopt;
    while (!name->empty() && name->back() == '\n') name->pop_back();
    return name;
}

// Whether the temporary file of process `pid` may be in the middle of a write.
bool may_be_writing(pid_t pid) {
    if (pid == ::getpid()) return false;
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    const auto theirs = program_of(pid), ours = program_of(::getpid());
    return theirs && ours && *theirs == *ours;
}

// Writes and flushes the bytes to a fresh temporary file beside `path`.
bool write_temporary(const fs::path& tmp, std::string_view bytes, std::string* error) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, system_error("cannot create", tmp));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = system_error("cannot write", tmp);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, why);
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail(error, "cannot flush " + tmp.string());
    }
    return true;
}

// The old file gets a second name by a hard link, renamed over `backup`,
// so `path` itself never goes missing on the way.
bool keep_as_backup(const fs::path& path, const fs::path& backup, std::string* error) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0 || old.st_size == 0) return true;
    const fs::path link = temporary_beside(backup);
    ::unlink(link.c_str());
    if (::link(path.c_str(), link.c_str()) != 0) {
        // Folders without hard links (FAT and the like) get a copy instead.
        const auto bytes = read_whole_file(path);
        if (!bytes) return fail(error, "cannot read " + path.string() + " to keep it as " + backup.string());
        return write_file_atomically(backup, *bytes, error);
    }
    if (::rename(link.c_str(), backup.c_str()) != 0) {
        const std::string why = system_error("cannot replace", backup);
        ::unlink(link.c_str());
        return fail(error, why);
    }
    return true;
}

// Makes the renames in the folder survive a power loss. Best effort: the
// new file is in place already, and some file systems refuse a folder sync.
void flush_folder(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool replace_file(const fs::path& path, std::string_view bytes, const fs::path* backup, std::string* error) {
    std::error_code ec;
    // A folder in the file's place cannot be replaced, and has nothing to keep as a backup.
    if (fs::is_directory(path, ec)) return fail(error, path.string() + " is a folder");
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path tmp = temporary_beside(path);
    if (!write_temporary(tmp, bytes, error)) return false;
    if (backup && !keep_as_backup(path, *backup, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const std::string why = system_error("cannot replace", path);
        ::unlink(tmp.c_str());
        return fail(error, why);
    }
    flush_folder(path);
    return true;
}

}  // namespace

std::vector<fs::path> remove_stale_temporaries(const fs::path& path, Log& log) {
    std::vector<fs::path> removed;
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !it->is_regular_file(ec)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        const auto [end_of_number, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (problem != std::errc() || end_of_number != digits.data() + digits.size() || pid <= 0) continue;
        if (may_be_writing(pid)) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) removed.push_back(it->path());
    }
    if (removed.empty()) return removed;
    std::string line = "Removed the unfinished writes left beside " + path.string() + ":";
    for (const fs::path& p : removed) line += " " + p.filename().string();
    log.write(line);
    return removed;
}

bool write_file_atomically(const fs::path& path, std::string_view bytes, std::string* error) {
    return replace_file(path, bytes, nullptr, error);
}

bool write_file_atomically_keeping_backup(const fs::path& path, std::string_view bytes, const fs::path& backup,
                                          std::string* error) {
    return replace_file(path, bytes, &backup, error);
}

}  // namespace gw
