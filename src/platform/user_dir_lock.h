#pragma once
// One running game per user dir. Two copies of the game saving into the same files would
// undo each other's saves (and two tables of high scores written at once leave copies that
// disagree, which puts the built-in table back), so a game holds an advisory lock on
// <user dir>/tarsolan.lock for its whole run, and a second copy started on the same user dir
// finds it held and does not start. The lock goes with the process, however it ends.
#include <string>

namespace platform {

class UserDirLock {
public:
    enum class State {
        kHeld,           // this run has the user dir to itself
        kHeldElsewhere,  // another running game holds it
        kUnavailable,    // no lock can be taken (no user dir, or its lock file cannot be
                         // made or opened: a read-only user dir); the run goes on without
    };

    // Takes the lock, without waiting for it. Unavailable is said on standard error.
    UserDirLock();
    ~UserDirLock();
    UserDirLock(const UserDirLock&) = delete;
    UserDirLock& operator=(const UserDirLock&) = delete;

    State state() const { return state_; }

    // The lock file's path in the user dir (empty without a user dir).
    static std::string FilePath();

private:
    State state_ = State::kUnavailable;
    int fd_ = -1;
};

}  // namespace platform
