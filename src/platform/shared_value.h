#pragma once
// A field that more than one thread reads and writes. The game's records are plain
// records shared without locks; each field is one atomic word, so a read never sees a
// torn or stale-forever value. The wrapper keeps the code reading like plain fields.
#include <atomic>
#include <type_traits>

template <typename T>
class Shared {
public:
    constexpr Shared(T value = T{}) : value_(value) {}
    Shared(const Shared& other) : value_(other.load()) {}
    Shared& operator=(const Shared& other) {
        store(other.load());
        return *this;
    }
    Shared& operator=(T value) {
        store(value);
        return *this;
    }

    operator T() const { return load(); }
    // A shared pointer reads like a plain one: sound->Stop().
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return load();
    }
    T load() const { return value_.load(); }
    void store(T value) { value_.store(value); }
    T exchange(T value) { return value_.exchange(value); }

    T operator+=(T d) { return value_.fetch_add(d) + d; }
    T operator-=(T d) { return value_.fetch_sub(d) - d; }
    T operator++() { return value_.fetch_add(1) + 1; }
    T operator--() { return value_.fetch_sub(1) - 1; }
    T operator++(int) { return value_.fetch_add(1); }
    T operator--(int) { return value_.fetch_sub(1); }

private:
    std::atomic<T> value_;
};
