/*
 * Counts failures per source, writing the first at once and the repeats as a total on destruction.
 * The log must therefore outlive this object.
 */
#include "platform/fault_log.hpp"

#include <stdexcept>

#include "platform/log.hpp"

namespace gw {

namespace {
std::string message_of(std::exception_ptr error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is recovered.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is not a standard exception";
    }
}
}  // namespace

FaultLog::~FaultLog() {
    // The first failure already has its line, so a count of 5 reports 4 more.
    for (const auto& [source, count] : m_failures)
        if (count > 1) m_log.write(source + " failed " + std::to_string(count - 1) + " more times after the first");
}

void FaultLog::report(const std::string& source, std::exception_ptr error) {
    ++m_total;
    if (++m_failures[source] > 1) return;
    m_log.write(source + " failed and was skipped: " + message_of(error));
}

size_t FaultLog::failures(const std::string& source) const {
    const auto it = m_failures.find(source);
    return it == m_failures.end() ? 0 : it->second;
}

}  // namespace gw
