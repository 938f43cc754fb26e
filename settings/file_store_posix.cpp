#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/file_store.h"
#include "settings/folder_of.h"

namespace zorvane {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;

// Follows symbolic links one by one, so a dangling link still names the
// file it would create.
fs::path ResolveLinks(fs::path path)
{
    std::error_code ec;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(path, ec); ++i) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The mkstemp pattern of the hidden temporary file ".NAME.XXXXXX", NAME cut
// so that the pattern is a file name the folder takes whatever the file's
// own name (a name of 248 bytes or more would not fit whole). Built by
// appending: GCC 12 warns -Wrestrict (falsely) inside std::string when a
// literal is prepended to a temporary string at -O3.
fs::path TempPathBeside(const fs::path& folder, const fs::path& name)
{
    constexpr std::size_t kLongestName = 255; // NAME_MAX of Linux's file systems
    constexpr std::string_view kSuffix = ".XXXXXX";
    std::string hidden = ".";
    hidden += name.string().substr(0, kLongestName - 1 - kSuffix.size());
    hidden += kSuffix;
    return folder / hidden;
}

bool RewriteInPlace(const fs::path& target, std::string_view bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes) &&
              ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// A read-only file stays as it is, even where the folder would let a rename
// replace it.
bool Replaceable(const fs::path& target, const struct stat& st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

} // namespace

std::string ResolvedTarget(const std::string& path)
{
    const fs::path target = ResolveLinks(path);
    std::error_code ec;
    const fs::path folder = fs::canonical(FolderOf(target.native()), ec);
    return ec ? target.string() : (folder / target.filename()).string();
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    const fs::path target = ResolveLinks(path);
    const fs::path folder = FolderOf(target.native());
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !Replaceable(target, old))
        return false;

    std::string temp = TempPathBeside(folder, target.filename()).string();
    const int fd = ::mkstemp(temp.data());
    // A folder that takes no new file (no right to write in it) leaves only
    // the file itself to write. Any other failure to make the temporary
    // file (no free inode, no descriptor) fails the write: a rewrite in
    // place cut short there would tear the file.
    if (fd < 0)
        return exists && (errno == EACCES || errno == EPERM) && RewriteInPlace(target, bytes);

    const mode_t mode = exists ? (old.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool CanKeepSettingsAt(const std::string& path)
{
    const fs::path target = ResolveLinks(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return Replaceable(target, st) && ::access(target.c_str(), R_OK) == 0;
    if (errno != ENOENT)
        return false;
    struct stat folder {};
    const fs::path parent = FolderOf(target.native());
    return ::stat(parent.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           ::access(parent.c_str(), W_OK | X_OK) == 0;
}

} // namespace zorvane
