// For the few actions that report the errors raised inside their work in
// "LastError" instead of leaving them to the dispatch guard.
#ifndef BV_CAUGHT_ERROR_H
#define BV_CAUGHT_ERROR_H

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

// Runs the work; the message of the error it raised, or nothing when it
// completed.  Data too large to hold in memory reads "Out of memory".
template <typename Work>
std::optional<std::string> ErrorRaisedBy(Work&& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::string("Out of memory");
    } catch (const std::length_error&) {
        return std::string("Out of memory");
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

#endif
