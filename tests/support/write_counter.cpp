/*
 * Watches a folder through inotify: events queue in the kernel from construction on, and Count
 * drains them into a running total.
 */
#include "tests/support/write_counter.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace zorvane::testing {

WriteCounter::WriteCounter(const std::string& folder, std::string name) : name_(std::move(name))
{
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
}

WriteCounter::~WriteCounter()
{
    ::close(fd_);
}

int WriteCounter::Count()
{
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    // The descriptor does not block, so read fails once the queue is empty and ends the loop.
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && name_ == e->name)
                ++count_;
            // len includes the name's padding, so this lands on the next record.
            p += sizeof(inotify_event) + e->len;
        }
    return count_;
}

} // namespace zorvane::testing
